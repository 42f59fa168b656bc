import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// The tutorial's text panel and its pointer. Give it the whole game scene.
Item {
    id: root

    required property TutorialManager controller
    // The part of the scene that no bar, list, sheet or window takes: the panel stays inside it.
    property real freeTop: Theme.topBarHeight
    property real freeBottom: height
    property real freeLeft: 0
    property real freeRight: width
    // The map, on which the panel keeps clear of the lesson's incident.
    property CityMapView map: null
    readonly property bool panelShown: panel.visible
    // What a sheet has to leave free above itself for the panel.
    readonly property real panelRoom: panel.height + Theme.gap + Theme.gapLarge
    // Where the lesson's incident lies on the map, which the panel keeps clear of as well; empty when it is not
    // on the screen.
    property rect pinArea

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
        id: pointer

        targets: root.pointsAt[root.controller.phase] ?? []
        // A pin or a unit that has come to lie under a bar or a sheet, or off the screen, is moved, once, just
        // inside the free part: the panel then keeps to the other end of it.
        onReached: target => {
            if (!root.map || (target.objectName !== "mapIncident" && !target.objectName.startsWith("mapUnit")))
                return;
            const into = (from, to, low, high) => from < low ? low + Theme.gapLarge - from : to > high ? high - Theme.gapLarge - to : 0;
            const across = into(x, x + width, root.freeLeft, root.freeRight);
            const down = into(y, y + height, root.freeTop, root.freeBottom);
            if (across === 0 && down === 0)
                return;
            const perUnit = 2 * root.map.controller.halfHeight / root.map.height;
            root.controller.moveMapBy(Qt.point(-across * perUnit, down * perUnit));
        }
    }
    TutorialPointer {
        objectName: "tutorial.waitPointer"
        targets: root.controller.waitHighlighted ? ["incident.wait"] : []
    }

    Timer {
        interval: Theme.quick
        repeat: true
        running: panel.visible && root.map !== null
        onTriggered: {
            const marker = pointer.visibleItem(root.map, "mapIncident");
            root.pinArea = marker ? marker.mapToItem(root, 0, 0, marker.width, marker.height) : Qt.rect(0, 0, 0, 0);
        }
    }

    Panel {
        id: panel

        // Low in the free part, unless it would hide what the lesson points at or its incident, and high up would not.
        readonly property real low: root.freeBottom - height - Theme.gapLarge
        readonly property real high: root.freeTop + Theme.gap

        readonly property rect pointerArea: pointer.found ? Qt.rect(pointer.x, pointer.y, pointer.width, pointer.height) : Qt.rect(0, 0, 0, 0)

        function covers(top: real, area: rect): bool {
            return area.width > 0 && area.x < x + width && x < area.x + area.width && area.y < top + height && top < area.y + area.height;
        }
        function hidesAt(top: real): bool {
            return covers(top, pointerArea) || covers(top, root.pinArea);
        }

        objectName: "tutorial"
        visible: root.controller.panelShown && root.controller.phase !== "PREPARE"
        x: Math.max(root.freeLeft + Theme.gap, Math.min((root.width - width) / 2, root.freeRight - width - Theme.gap))
        y: high < low && hidesAt(low) && !hidesAt(high) ? high : low
        width: Math.min(Theme.dialogWidth, root.freeRight - root.freeLeft - 2 * Theme.gap)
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
