import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// The crews on the left, what they have to deal with on the right, and a line between two that belong together.
ColumnLayout {
    id: root

    required property OnSiteController controller
    readonly property real gutter: Theme.icon
    readonly property real columnWidth: (columns.width - gutter) / 2

    spacing: Theme.gapSmall

    ScrollPane {
        objectName: "onSite.pane"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: columns

            implicitHeight: Math.max(crew.height, elements.y + elements.height)
            Layout.fillWidth: true

            OnSiteColumn {
                id: crew

                width: root.columnWidth
                controller: root.controller
                rows: root.controller.crew
                linkedKey: root.controller.linkedMember
            }
            Label {
                visible: root.controller.crew.count === 0
                width: crew.width
                text: Tr.text("onSite.nobody")
                kind: Label.Secondary
            }
            OnSiteHeading {
                id: heading

                x: elements.x
                width: elements.width
                text: Tr.text(root.controller.elements.count > 0 ? "onSite.scene" : "onSite.clear")
            }
            OnSiteColumn {
                id: elements

                x: columns.width - width
                y: heading.height + spacing
                width: root.columnWidth
                controller: root.controller
                rows: root.controller.elements
                linkedKey: root.controller.linkedElement
            }
            OnSiteLink {
                objectName: "onSite.link"
                visible: root.controller.linkedMember !== 0
                x: crew.width
                width: root.gutter
                height: columns.height
                leftY: crew.linkY
                rightY: elements.linkY
                color: root.controller.linkIsFight ? Theme.fire : Theme.text
            }
        }
    }
    Label {
        objectName: "onSite.hint"
        visible: root.controller.crew.count > 0
        text: root.controller.pickedName ? Tr.text("onSite.hint.send", root.controller.pickedName) : Tr.text("onSite.hint.pick")
        color: root.controller.pickedName ? Theme.attention : Theme.faint
        font.pixelSize: Theme.fontHeading
        oneLine: true
        Layout.fillWidth: true
    }
}
