import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// Lies over the map while a bought building is given its place, or while the player looks at the buildings.
Item {
    id: root

    required property ManagementGUI controller
    // How much of the bottom edge the window takes.
    readonly property real coveredHeight: visible ? panel.height + panel.anchors.bottomMargin : 0

    objectName: "placement"
    visible: controller.placementShown

    Panel {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge
        width: Math.min(Theme.dialogWidth, parent.width - 2 * Theme.gapLarge)
        height: column.implicitHeight + 2 * Theme.margin
        glass: true

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gapLarge

            Label {
                objectName: "placement.hint"
                visible: text !== ""
                text: root.controller.placementHint
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.gap

                Button {
                    objectName: "placement.return"
                    text: Tr.text(root.controller.buildingWaits ? "Management.Placement.GiveUp" : "Management.Placement.Done")
                    kind: root.controller.buildingWaits ? Button.Danger : Button.Primary
                    Layout.fillWidth: true
                    onClicked: root.controller.leavePlacement()
                }
                Button {
                    objectName: "placement.auto"
                    visible: root.controller.buildingWaits
                    text: Tr.text("Management.Placement.Auto")
                    kind: Button.Primary
                    Layout.fillWidth: true
                    onClicked: root.controller.placeBuildingAnywhere()
                }
            }
        }
    }
}
