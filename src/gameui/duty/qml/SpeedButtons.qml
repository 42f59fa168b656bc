pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

Row {
    id: root

    required property TimeLeft clock

    signal chosen

    spacing: Theme.gapSmall

    Repeater {
        model: root.clock.stepCount

        SpeedButton {
            required property int index

            objectName: "duty.speed." + index
            step: index
            enabled: root.clock.usable[index]
            selected: root.clock.highlighted === index
            onClicked: {
                root.clock.press(index);
                root.chosen();
            }
        }
    }
}
