import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// Counts the incidents that the player has not looked at, and opens the oldest.
Button {
    property int count

    objectName: "duty.newReport"
    text: Tr.text("NewReport.Button.NewReport") + count
    iconPath: "Duty/new"
    color: Theme.panel
    textColor: Theme.attention
    borderColor: Theme.attention

    AttentionPulse {
        z: -2
    }
}
