pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// The newest radio message, with the earlier ones dropping down under it.
Item {
    id: root

    required property NewsTopPanel news
    readonly property var newest: news.latest
    readonly property bool hasNews: newest.key !== undefined
    // How far the earlier messages hang below the ticker.
    readonly property real overhang: history.visible ? history.height + Theme.gapSmall : 0

    implicitHeight: latest.implicitHeight

    NewsLine {
        id: latest

        objectName: "news.latest"
        anchors.fill: parent
        rightPadding: Theme.touch
        enabled: root.hasNews
        speaker: root.newest.reporter ?? ""
        accent: root.hasNews ? Theme.serviceColor(root.newest.service) : Theme.faint
        text: root.newest.line ?? Tr.text("duty.news.empty")
        onClicked: root.news.clicked(root.newest.key)
    }
    IconButton {
        objectName: "news.history"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasNews
        kind: Button.Flat
        iconPath: root.news.restShown ? "Ui/up" : "Ui/down"
        tooltip: Tr.text("duty.news.history")
        onClicked: root.news.showhide()
    }

    Panel {
        id: history

        y: parent.height + Theme.gapSmall
        width: parent.width
        height: Math.min(older.implicitHeight, handle.size) + 2 * Theme.gap + (handle.visible ? handle.height : 0)
        visible: root.news.restShown

        ScrollList {
            id: older

            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.bottomMargin: Theme.gap + (handle.visible ? handle.height : 0)
            spacing: Theme.gapSmall
            model: root.news.rest
            emptyHint: Tr.text("duty.news.noHistory")

            delegate: NewsLine {
                required property int index
                required property int key
                required property string reporter
                required property string service
                required property string line

                objectName: "news.older." + index
                width: older.rowWidth
                speaker: reporter
                accent: Theme.serviceColor(service)
                text: line
                onClicked: root.news.clicked(key)
            }
        }
        ExpandingPanel {
            id: handle

            objectName: "news.resize"
            anchors.bottom: parent.bottom
            width: parent.width
            visible: older.implicitHeight > minSize
            minSize: Theme.newsShortest
            maxSize: Math.min(Theme.newsTallest, older.implicitHeight)
            Accessible.name: Tr.text("duty.news.history")
        }
    }
}
