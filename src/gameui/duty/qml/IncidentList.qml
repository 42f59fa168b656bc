pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

ScrollList {
    id: root

    required property ReportsTab reports
    // Its panel is sliding: a press would land on a row that is on its way.
    property bool sliding: false

    model: reports.rows
    emptyHint: Tr.text("duty.incidents.empty")

    delegate: ListRow {
        id: row

        required property int key
        required property int reportNo
        required property string picture
        required property string description
        required property string location
        required property string time
        required property bool opened

        objectName: "incidents.row." + reportNo
        width: root.rowWidth
        text: reportNo + "  " + description
        detail: location
        selected: opened
        leading: IncidentTile {
            icon: row.picture
            surfaces: row.surfaces
            surfacePlace: Qt.point(row.leadingPlace.x + x, row.leadingPlace.y + y)
            surfaceOpacity: row.opacity
        }
        onClicked: {
            if (!root.sliding)
                root.reports.open(key);
        }

        Label {
            text: row.time
            kind: Label.Secondary
        }
        MouseArea {
            parent: row
            width: row.width
            height: row.height
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (!root.sliding)
                    root.reports.sendSelectedUnit(row.key);
            }
        }
    }
}
