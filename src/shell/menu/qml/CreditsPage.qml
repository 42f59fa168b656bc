import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// The credits, which scroll by themselves from the top to the end in a set time. The player may hold them or
// move them meanwhile; let go, they scroll on from there. Closing them does not stop a scroll, and each opening
// starts one more from the top, all at the set pace together, until the end.
MenuPage {
    id: root

    // Scrolls under way. They move the text together and all end at the end.
    property int scrolls: 0

    function scrollOn() {
        autoScroll.stop();
        const end = Math.max(0, pane.contentHeight - pane.height);
        if (scrolls === 0 || pane.contentY >= end) {
            scrolls = 0;
            return;
        }
        autoScroll.duration = Theme.creditsScroll * (1 - pane.contentY / end) / scrolls;
        autoScroll.start();
    }

    title: Tr.text("menu.creditsTitle")
    onVisibleChanged: {
        if (!visible)
            return;
        pane.contentY = 0;
        ++scrolls;
        scrollOn();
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
        onFinished: root.scrolls = 0
    }
}
