import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A caption, a pictogram or both. `Primary` is for the one main action of a screen.
T.AbstractButton {
    id: root

    enum Kind {
        Normal,
        Primary,
        Danger,
        Outlined,
        Flat
    }

    property int kind: Button.Normal
    property string iconPath
    property real iconSize: Theme.icon
    // Lit as the chosen one of a group.
    property bool selected: false
    property bool alignLeft: false
    // Lets a long caption take more lines instead of shrinking.
    property bool wraps: false
    property string tooltip
    property color textColor: selected ? Theme.ground : [Theme.text, Theme.textOnAttention, Theme.danger, Theme.text, Theme.muted][kind]
    property color iconColor: textColor
    property color color: selected ? Theme.text : [Theme.button, Theme.attention, Theme.clear, Theme.button, Theme.clear][kind]
    property color borderColor: [Theme.clear, Theme.clear, Theme.faded(Theme.danger, Theme.disabledOpacity), Theme.outline, Theme.clear][kind]

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: text ? Theme.margin : 0
    verticalPadding: wraps ? Theme.gap : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    // A click must not take the keys away from the game.
    focusPolicy: Qt.TabFocus
    Accessible.name: text || tooltip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.reacting(root.color, root.hovered && root.enabled, root.down)
        border.color: root.visualFocus ? Theme.text : root.borderColor
        border.width: border.color.a > 0 ? Theme.hairline : 0
    }

    contentItem: RowLayout {
        spacing: 0

        Item {
            Layout.fillWidth: !root.alignLeft
        }
        Pictogram {
            visible: path !== ""
            path: root.iconPath
            size: root.iconSize
            color: root.iconColor
            Layout.rightMargin: root.text ? Theme.gap : 0
        }
        Label {
            visible: text !== ""
            text: root.text
            kind: Label.Strong
            color: root.textColor
            oneLine: !root.wraps
            horizontalAlignment: root.alignLeft ? Text.AlignLeft : Text.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: root.alignLeft ? -1 : Math.ceil(implicitWidth)
        }
        Item {
            Layout.fillWidth: !root.alignLeft
        }
    }

    Tooltip {
        id: hint

        text: root.tooltip
        showsOnTap: false
        showsOnHover: !root.pressed
    }

    // Holding asks what the button does, and then does not press it.
    Connections {
        target: root.tooltip ? root : null

        function onPressAndHold() {
            hint.showBriefly();
        }
    }
}
