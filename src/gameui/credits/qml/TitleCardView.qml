pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// A chapter's title card, or the end credits, over the whole screen.
Rectangle {
    id: root

    required property TitleCardController controller

    objectName: "titleCard"
    visible: controller.shown
    color: Theme.ground

    InputShield {
    }
    ColumnLayout {
        id: card

        anchors.centerIn: parent
        width: Math.min(Theme.wideDialogWidth, root.width - 2 * Theme.marginLarge)
        visible: !root.controller.closing
        spacing: Theme.marginLarge

        Label {
            objectName: "titleCardTitle"
            text: root.controller.title
            kind: Label.Title
            font.pixelSize: Theme.fontDisplay
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Rectangle {
            implicitWidth: Theme.illustration * card.opacity
            implicitHeight: Theme.stroke
            color: Theme.attention
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: root.controller.subtitle
            color: Theme.muted
            font.pixelSize: Theme.fontTitle
            lineHeight: Theme.proseLineHeight
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: card.width
        visible: root.controller.closing
        spacing: Theme.marginLarge

        Picture {
            path: "Credits/skyline"
            Layout.fillWidth: true
            Layout.preferredHeight: card.width / 2
        }
        Label {
            text: Tr.text("credits.closing")
            kind: Label.Title
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
    Button {
        objectName: "skipCredits"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        visible: root.controller.skippable
        text: Tr.text("credits.skip")
        kind: Button.Flat
        onClicked: root.controller.skip()
    }
    SequentialAnimation {
        id: passing

        NumberAnimation {
            target: card
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.pulse
            easing.type: Easing.OutCubic
        }
        PauseAnimation {
            duration: root.controller.cardMilliseconds - 2 * Theme.pulse
        }
        NumberAnimation {
            target: card
            property: "opacity"
            to: 0
            duration: Theme.pulse
        }
    }
    Connections {
        target: root.controller

        function onCardStarted() {
            passing.restart();
        }
    }
}
