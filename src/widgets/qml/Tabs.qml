pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A row of tabs. It only reports a choice; the owner sets `current`.
// Tab i is named "<objectName>.<i>".
Item {
    id: root

    property list<string> titles
    // Indexes of the tabs that cannot be chosen now.
    property var disabledTabs: []
    property int current: 0

    // Tabs are of one width while every title fits in it; otherwise each gets room in proportion to its title,
    // so that a long one shrinks less, and not alone.
    readonly property var titleWidths: Array.from(titles).map(title => metrics.advanceWidth(title) + 2 * Theme.gapSmall)
    readonly property bool crowded: titleWidths.some(titleWidth => titleWidth > width / titles.length)

    signal chosen(int index)

    implicitHeight: Theme.touch

    // Measures in the titles' own style.
    Label {
        id: titleStyle

        visible: false
        kind: Label.Strong
    }
    FontMetrics {
        id: metrics

        font: titleStyle.font
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.titles.length

            T.AbstractButton {
                id: tab

                required property int index
                readonly property bool isCurrent: index === root.current

                objectName: root.objectName + "." + index
                text: root.titles[index] ?? ""
                enabled: !root.disabledTabs.includes(index)
                opacity: enabled ? 1 : Theme.disabledOpacity
                horizontalPadding: Theme.gapSmall
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                Accessible.name: text
                Accessible.role: Accessible.PageTab
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: root.crowded ? root.titleWidths[index] : 1
                onClicked: root.chosen(index)

                contentItem: Label {
                    text: tab.text
                    kind: Label.Strong
                    oneLine: true
                    color: tab.isCurrent || tab.hovered || tab.visualFocus ? Theme.text : Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.stroke
                    color: tab.isCurrent ? Theme.attention : Theme.border
                }
            }
        }
    }
}
