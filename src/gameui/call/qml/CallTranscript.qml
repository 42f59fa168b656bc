pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// The lines of a call as they are typed. It follows the newest one.
ScrollPane {
    id: root

    required property KeyedListModel lines

    signal tapped

    function showNewest() {
        contentY = Math.max(0, contentHeight - height);
    }

    objectName: "callTranscript"
    Accessible.name: Tr.text("TalkDetailsPanel.Skip")
    onContentHeightChanged: showNewest()
    onHeightChanged: showNewest()

    Repeater {
        model: root.lines

        Label {
            required property string typed
            required property bool isCaller
            required property bool isNotice

            Layout.fillWidth: true
            Layout.topMargin: isNotice ? Theme.gapSmall : 0
            rightPadding: Theme.gap
            text: typed
            kind: isNotice ? Label.Secondary : Label.Body
            color: isCaller ? Theme.caller : isNotice ? Theme.muted : Theme.text
            lineHeight: Theme.proseLineHeight
            horizontalAlignment: isNotice ? Text.AlignHCenter : Text.AlignLeft
        }
    }

    MouseArea {
        parent: root.contentItem
        width: root.width
        height: Math.max(root.height, root.contentHeight)
        onClicked: root.tapped()
    }
}
