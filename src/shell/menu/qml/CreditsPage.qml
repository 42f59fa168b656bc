import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// The credits, which scroll by themselves from the top to the end in a set time. The player may hold them or
// move them meanwhile; let go, they scroll on from there at the same pace.
MenuPage {
    id: root

    function scrollOn() {
        const end = Math.max(0, pane.contentHeight - pane.height);
        autoScroll.duration = Theme.creditsScroll * (end > 0 ? 1 - pane.contentY / end : 1);
        if (autoScroll.duration > 0)
            autoScroll.restart();
    }

    title: Tr.text("menu.creditsTitle")
    onVisibleChanged: {
        autoScroll.stop();
        if (visible) {
            pane.contentY = 0;
            scrollOn();
        }
    }

    Flickable {
        id: pane

        objectName: "creditsText"
        anchors.fill: parent
        contentHeight: credits.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: autoScroll.stop()
        onMovementEnded: root.scrollOn()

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
        to: Math.max(0, pane.contentHeight - pane.height)
    }
}
