import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// The credits, which scroll by themselves until the player takes hold of them.
MenuPage {
    id: root

    title: Tr.text("menu.creditsTitle")
    onVisibleChanged: visible ? autoScroll.restart() : autoScroll.stop()

    Flickable {
        id: pane

        objectName: "creditsText"
        anchors.fill: parent
        contentHeight: credits.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: autoScroll.stop()

        Label {
            id: credits

            x: (pane.width - width) / 2
            width: Math.min(pane.width, Theme.wideDialogWidth)
            topPadding: Theme.illustration
            bottomPadding: Theme.illustration
            text: Tr.text("menu.credits").replace(/\n/g, "<br>").replace(/<b>(.*?):?<\/b>/g, `<b><font color="${Theme.attention}">$1</font></b>`)
            textFormat: Text.StyledText
            lineHeight: Theme.proseLineHeight
            horizontalAlignment: Text.AlignHCenter
        }
    }
    NumberAnimation {
        id: autoScroll

        target: pane
        property: "contentY"
        from: 0
        to: Math.max(0, pane.contentHeight - pane.height)
        duration: Theme.creditsScroll
    }
}
