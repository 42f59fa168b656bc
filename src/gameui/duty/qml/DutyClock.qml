import QtQuick
import QtQuick.Shapes
import Dospelin.Widgets
import Dospelin.GameUi

// A ring that fills over the duty, and a hand that shows how fast time runs.
Item {
    id: root

    required property TimeLeft clock
    readonly property real ringRadius: width / 3
    readonly property string hint: Tr.text("duty.clock", clock.timeText)

    objectName: "duty.clock"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.name: hint

    Rectangle {
        anchors.centerIn: parent
        width: 2 * root.ringRadius + border.width
        height: width
        radius: width / 2
        color: Theme.clear
        border.color: Theme.border
        border.width: Theme.barHeight + Theme.hairline
    }
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: Theme.attention
            strokeWidth: Theme.barHeight + Theme.hairline
            fillColor: Theme.clear
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringRadius
                radiusY: root.ringRadius
                startAngle: -90
                // In whole degrees, so that the shape is not built again in every frame.
                sweepAngle: Math.round(360 * root.clock.clockFill)
            }
        }
    }
    Rectangle {
        x: (root.width - width) / 2
        y: root.height / 2 - height
        width: Theme.stroke
        height: root.ringRadius - Theme.barHeight - Theme.hairline
        radius: width / 2
        color: Theme.text
        antialiasing: true
        transformOrigin: Item.Bottom
        rotation: root.clock.handAngle
    }
    Tooltip {
        text: root.hint
    }
}
