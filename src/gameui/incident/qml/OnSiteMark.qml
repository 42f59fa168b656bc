import QtQuick
import Dospelin.Widgets

// A small symbol on an entry that swells once whenever `uses` goes up: a weapon fired, a vest hit.
Pictogram {
    id: root

    property int uses: 0

    visible: path !== ""
    size: Theme.fontSecondary
    color: swell.running ? Theme.text : Theme.muted
    onUsesChanged: {
        if (visible)
            swell.restart();
    }

    SequentialAnimation {
        id: swell

        NumberAnimation {
            target: root
            property: "scale"
            to: 2
            duration: Theme.hitPulse / 2
            easing.type: Easing.OutSine
        }
        NumberAnimation {
            target: root
            property: "scale"
            to: 1
            duration: Theme.hitPulse / 2
            easing.type: Easing.InSine
        }
    }
}
