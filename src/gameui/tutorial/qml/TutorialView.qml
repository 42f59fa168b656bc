import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// The tutorial's text panel and its pointer. Give it the whole game scene.
Item {
    id: root

    required property TutorialManager controller
    // The lowest the panel may reach without hiding a control.
    property real freeBottom: height
    // Whether to keep to the top instead, as when a sheet fills the lower screen.
    property bool atTop: false

    readonly property bool asksToSkip: controller.phase === "SURESKIP"
    readonly property var pointsAt: ({
            "INFO_1": ["squad.1"],
            "INFO_2": ["management.deploy"],
            "SELECT_MOBILE": ["units.row.1", "mapUnit1"],
            "DEPLOY_MOBILE": ["duty.start"],
            "WAIT": ["duty.clock"],
            "REPORT": ["duty.newReport"],
            "SENDUNIT_MOBILE": ["mapIncident"],
            "SENTWRONG": ["mapIncident"],
            "CALL": ["duty.answer"],
            "CONVERSATION": ["incident.wait"],
            "SEND_UNIT_TO_MARKER": ["mapIncident"]
        })

    TutorialPointer {
        targets: root.pointsAt[root.controller.phase] ?? []
    }
    TutorialPointer {
        objectName: "tutorial.waitPointer"
        targets: root.controller.waitHighlighted ? ["incident.wait"] : []
    }

    Panel {
        objectName: "tutorial"
        visible: root.controller.panelShown && root.controller.phase !== "PREPARE"
        x: (root.width - width) / 2
        y: root.atTop ? Theme.topBarHeight + Theme.gap : root.freeBottom - height - Theme.gapLarge
        width: Math.min(Theme.dialogWidth, root.width - 2 * Theme.gap)
        height: column.implicitHeight + 2 * Theme.gapLarge
        border.color: Theme.text

        ColumnLayout {
            id: column

            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 2 * x
            spacing: Theme.gap

            Label {
                // The first empty sector changes the phase, but not what the player has to do.
                readonly property string key: "tutorial." + (root.controller.phase === "NOTFOUND" ? "CLEAR" : root.controller.phase)

                objectName: "tutorial.text"
                text: Tr.text(key) || key
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.gap

                Label {
                    text: Tr.text("tutorialPanel.heading")
                    kind: Label.Heading
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "tutorial.skip"
                    kind: root.asksToSkip ? Button.Normal : Button.Flat
                    text: Tr.text(root.asksToSkip ? "tutorialPanel.no" : "tutorialPanel.skip")
                    onClicked: root.controller.notifyButtonSKIP()
                }
                // Holds OK's place while it is hidden: a player who keeps pressing OK must never meet Skip there.
                Item {
                    implicitWidth: ok.implicitWidth
                    implicitHeight: ok.implicitHeight

                    Button {
                        id: ok

                        objectName: "tutorial.ok"
                        anchors.fill: parent
                        visible: root.controller.okShown
                        kind: Button.Primary
                        text: Tr.text("tutorialPanel.ok")
                        horizontalPadding: Theme.marginLarge
                        onClicked: root.controller.notifyButtonOK()
                    }
                }
            }
        }
    }
}
