import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// What the player can decide about the incident as a whole.
RowLayout {
    id: root

    required property IncidentWindowController controller

    spacing: Theme.gap

    component Decision: Button {
        horizontalPadding: Theme.gap
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    Decision {
        objectName: "incident.ignore"
        visible: root.controller.frame.offersIgnore
        kind: Button.Danger
        text: Tr.text("ReportPanel.Button.Ignore")
        tooltip: Tr.text("ReportPanel.Hint.Ignore")
        onClicked: root.controller.ignore()
    }
    Decision {
        objectName: "incident.wait"
        visible: root.controller.frame.offersWait
        text: Tr.text("ReportPanel.Button.Wait")
        tooltip: Tr.text("ReportPanel.Hint.Wait")
        onClicked: root.controller.wait()
    }
    Decision {
        objectName: "incident.callAll"
        visible: root.controller.frame.offersCallAll
        text: Tr.text("ReportPanel.Button.CallAll")
        tooltip: Tr.text("ReportPanel.Hint.CallAll")
        onClicked: root.controller.callAll()
    }
}
