import QtQuick
import Dospelin.Widgets

// One step of the ladder of game speeds. The speed in force stays lit even while it cannot be changed.
Button {
    // 0 is the pause.
    property int step
    readonly property int normalStep: 2

    implicitWidth: Theme.touch
    horizontalPadding: 0
    opacity: enabled || selected ? 1 : Theme.disabledOpacity
    text: ["", "⅕", "1×", "2×", "4×"][step]
    iconPath: step === 0 ? "Duty/pause" : ""
    tooltip: Tr.text("duty.speed." + step)
    Accessible.name: tooltip
}
