pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// What a duty costs and brings, opened from the cash button.
Item {
    id: root

    required property ManagementGUI controller

    objectName: "management.economy"

    Scrim {
        MouseArea {
            anchors.fill: parent
            onClicked: root.visible = false
        }
    }
    Dialog {
        RowLayout {
            Label {
                text: Tr.text("Management.Economy.Title")
                kind: Label.Title
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "management.economy.close"
                iconPath: "Ui/close"
                tooltip: Tr.text("Management.Button.Close")
                onClicked: root.visible = false
            }
        }
        Repeater {
            model: root.controller.economy

            FigureRow {
                required property var modelData

                label: modelData.label
                value: modelData.value
            }
        }
    }
}
