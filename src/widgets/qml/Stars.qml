pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets

// A rank or a rating.
Row {
    id: root

    property int count: 0
    property real size: Theme.fontHeading
    property color color: Theme.attention

    Repeater {
        model: root.count

        Pictogram {
            path: "Ui/star"
            size: root.size
            color: root.color
        }
    }
}
