import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.GameUi
import Dospelin.Widgets

// A team member or an element of the scene. A tap picks the one or sends somebody to the other; resting the
// pointer or holding a finger on it tells more.
T.AbstractButton {
    id: root

    required property OnSiteController controller
    // Both from a row of `OnSiteRows`.
    required property var entry
    required property var layers
    // Below these shares of full health a person is hurt, and in danger.
    readonly property real hurtBelow: 0.75
    readonly property real inDangerBelow: 0.5

    objectName: "onSite.entry." + entry.key
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gapSmall + Theme.gapTiny
    bottomPadding: Theme.gapTiny
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: entry.title
    Accessible.description: entry.tooltip
    onClicked: controller.click(entry.key)
    onPressAndHold: {
        controller.pointerEntered(entry.key);
        hint.showBriefly();
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.reacting(Theme.row, root.hovered, root.down)
        border.color: root.entry.picked ? Theme.attention : Theme.text
        border.width: root.entry.picked || root.visualFocus ? Theme.hairline : 0
    }

    contentItem: GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapTiny

        OnSiteFace {
            entry: root.entry
            layers: root.layers
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: Theme.hairline

            Label {
                text: root.entry.title
                kind: Label.Strong
                color: root.entry.done ? Theme.muted : Theme.text
                font.pixelSize: Theme.fontSecondary
                Layout.fillWidth: true
            }
            Label {
                visible: text !== ""
                text: root.entry.status
                color: root.entry.alarming ? Theme.danger : root.entry.done ? Theme.good : Theme.muted
                font.pixelSize: Theme.fontHeading
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.columnSpan: 2
            Layout.minimumHeight: Theme.fontSecondary

            ProgressBar {
                opacity: root.entry.bar >= 0 ? 1 : 0
                value: root.entry.bar
                accent: {
                    if (!root.entry.barIsHealth)
                        return Theme.serviceColor(root.entry.service);
                    return value < root.inDangerBelow ? Theme.danger : value < root.hurtBelow ? Theme.attention : Theme.good;
                }
                Layout.fillWidth: true
            }
            OnSiteMark {
                path: root.entry.typeMark
            }
            OnSiteMark {
                path: root.entry.hasVest ? "Icons/OnSite/on_site_vest" : ""
                uses: root.entry.hitsOnVest
            }
            OnSiteMark {
                path: root.entry.weapon
                uses: root.entry.shots
            }
        }
    }

    // Not for fingers: the line that a tap draws must stand after the finger has lifted.
    HoverHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onHoveredChanged: hovered ? root.controller.pointerEntered(root.entry.key) : root.controller.pointerLeft()
    }
    Tooltip {
        id: hint

        text: root.entry.tooltip
        lineWidth: root.entry.tooltipWidth
        showsOnTap: false
    }
}
