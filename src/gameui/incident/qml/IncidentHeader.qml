import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.GameUi
import Dospelin.Widgets

// Where the incident is, or how far the locating of the caller has come. A tap shows the place on the map.
RowLayout {
    id: root

    required property IncidentWindowController controller

    spacing: Theme.gap

    T.AbstractButton {
        id: address

        objectName: "incident.address"
        implicitHeight: Math.max(Theme.touch, implicitContentHeight)
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.name: Tr.text("ReportPanel.ShowOnMap")
        Layout.fillWidth: true
        onClicked: root.controller.addressClick()

        background: Rectangle {
            radius: Theme.radius
            color: Theme.reacting(Theme.clear, address.hovered || address.visualFocus, address.down)
        }

        contentItem: RowLayout {
            spacing: Theme.gapLarge

            IncidentTile {
                icon: root.controller.frame.icon
            }
            ColumnLayout {
                spacing: root.controller.locating ? Theme.gapSmall : 0

                Label {
                    text: Tr.text(root.controller.locating ? "ReportPanel.Title.Locating" : "ReportPanel.Title.Address")
                    kind: Label.Heading
                    oneLine: true
                    Layout.fillWidth: true
                }
                ProgressBar {
                    objectName: "incident.locating"
                    visible: root.controller.locating
                    value: root.controller.locatingProgress
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "incident.street"
                    visible: !root.controller.locating
                    text: root.controller.street
                    kind: Label.Strong
                    Layout.fillWidth: true
                }
                Label {
                    text: root.controller.coordinates
                    color: Theme.faint
                    font.pixelSize: Theme.fontHeading
                    oneLine: true
                    Layout.fillWidth: true
                }
            }
        }
    }
    IconButton {
        objectName: "incident.slide"
        visible: root.controller.frame.offersSlide || root.controller.frame.minimized
        iconPath: root.controller.frame.minimized ? "Icons/Window/raise" : "Icons/Window/lower"
        tooltip: Tr.text(root.controller.frame.minimized ? "ReportPanel.Button.Show" : "ReportPanel.Button.Hide")
        onClicked: root.controller.toggleMinimized()
    }
    IconButton {
        objectName: "incident.close"
        visible: root.controller.frame.offersClose
        iconPath: "Ui/close"
        tooltip: Tr.text("ReportPanel.Button.Close")
        onClicked: root.controller.close()
    }
}
