import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

T.TextField {
    id: root

    property string iconPath

    implicitWidth: Theme.tooltipWidth
    implicitHeight: Theme.touch
    leftPadding: Theme.gapLarge + (iconPath ? Theme.icon + Theme.gap : 0)
    rightPadding: Theme.gapLarge
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.attention
    selectedTextColor: Theme.textOnAttention
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.ground
        border.color: root.activeFocus ? Theme.attention : Theme.outline
        border.width: Theme.hairline

        Pictogram {
            x: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            path: root.iconPath
            color: Theme.muted
        }
        Label {
            anchors.fill: parent
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            visible: !root.text && !root.preeditText
            text: root.placeholderText
            color: Theme.faint
            oneLine: true
        }
    }
}
