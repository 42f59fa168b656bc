import QtQuick
import QtMultimedia
import Dospelin.Widgets
import Dospelin.Shell

// The film on black, without controls. Any touch ends it.
Rectangle {
    id: root

    required property VideoPlayer controller

    color: Theme.cinema

    MediaPlayer {
        source: root.controller.film
        videoOutput: output
        onErrorOccurred: root.controller.finish()
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                root.controller.finish();
        }
        Component.onCompleted: play()
    }
    VideoOutput {
        id: output

        anchors.fill: parent
    }
    MouseArea {
        objectName: "splash"
        anchors.fill: parent
        Accessible.name: Tr.text("launcher.skip")
        onPressed: root.controller.finish()
    }
}
