pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The shown tab of the units list: the player's units, or the reinforcements on offer.
Item {
    id: root

    required property UnitsTab units

    implicitHeight: units.activeTab === UnitsTab.Units ? own.implicitHeight : budget.height + offers.implicitHeight

    ScrollList {
        id: own

        anchors.fill: parent
        visible: root.units.activeTab === UnitsTab.Units
        model: root.units.units
        emptyHint: Tr.text("duty.units.empty")

        delegate: DutyRow {
            id: unit

            required property int index
            required property int key
            required property string no
            required property string vehicle
            required property string service
            required property string picture
            required property int members
            required property string places
            required property string status
            required property string statusIcon
            required property bool inDanger
            required property bool inService
            required property bool chosen
            required property string hint

            objectName: "units.row." + (index + 1)
            width: own.rowWidth
            enabled: inService
            iconPath: picture
            accent: Theme.serviceColor(service)
            // The row is the unit's number; its vehicle is told by the tile and the details.
            text: no
            Accessible.name: no + " " + vehicle
            detail: places ? status + " · " + places : status
            detailColor: inDanger ? Theme.danger : Theme.muted
            details: hint
            selected: chosen
            onClicked: root.units.clicked(key)

            ColumnLayout {
                spacing: Theme.gapTiny

                Pictogram {
                    path: unit.statusIcon
                    size: Theme.iconSmall
                    color: unit.detailColor
                    Layout.alignment: Qt.AlignRight
                }
                RowLayout {
                    spacing: Theme.gapSmall

                    Label {
                        text: unit.members
                        kind: Label.Secondary
                    }
                    Pictogram {
                        path: "Duty/crew"
                        size: Theme.iconSmall
                        color: Theme.muted
                    }
                }
            }
        }
    }

    Label {
        id: budget

        width: parent.width
        visible: offers.visible
        bottomPadding: Theme.gap
        text: Tr.text("duty.cash", root.units.cash)
        kind: Label.Heading
    }
    ScrollList {
        id: offers

        anchors.fill: parent
        anchors.topMargin: budget.height
        visible: root.units.activeTab === UnitsTab.Offers
        model: root.units.offers

        delegate: DutyRow {
            required property string key
            required property string no
            required property string vehicle
            required property string service
            required property string picture
            required property int members
            required property int places
            required property string cost
            required property bool affordable
            required property string hint
            readonly property string crew: Tr.text("duty.crew", members) + (places > 0 ? " · " + Tr.text("duty.seats", places) : "")

            objectName: "reinforcements." + key
            width: offers.rowWidth
            enabled: affordable
            iconPath: picture
            accent: Theme.serviceColor(service)
            text: no
            Accessible.name: no + " " + vehicle
            detail: cost + " · " + (affordable ? crew : Tr.text("duty.tooDear"))
            details: hint
            selected: root.units.linkedReinforcementID === key
            onClicked: root.units.selectReinforcement(key)
        }
    }
}
