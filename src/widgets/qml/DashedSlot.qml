import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// An empty place that something can fill. It is `lit` while a fitting thing is dragged, and `hot` under it.
Rectangle {
    id: root

    property string text
    property string iconPath
    property bool lit: false
    property bool hot: false
    property bool alignLeft: false
    property int textKind: Label.Secondary
    readonly property color ink: lit || hot ? Theme.attention : Theme.faint

    implicitWidth: Theme.tileSize
    implicitHeight: Theme.tileSize
    radius: Theme.radius
    color: hot ? Theme.wash(Theme.attention) : lit ? Theme.faded(Theme.attention, Theme.washOpacity / 3) : Theme.clear

    DashedBorder {
        anchors.fill: parent
        radius: root.radius
        color: root.lit || root.hot ? Theme.attention : Theme.outline
        pixelScale: Theme.pixelScale
    }
    RowLayout {
        x: root.alignLeft ? Theme.gapLarge : (root.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - 2 * Theme.gapLarge)
        spacing: Theme.gap

        Pictogram {
            visible: path !== ""
            path: root.iconPath
            size: root.textKind === Label.Secondary ? Theme.iconSmall : Theme.icon
            color: root.ink
        }
        Label {
            visible: text !== ""
            text: root.text
            kind: root.textKind
            color: root.ink
            Layout.fillWidth: true
        }
    }
}
