import QtQuick
import Dospelin.GameUi

// The game scene, bottom to top: map, duty screen, management screen, summary.
Item {
    id: root

    required property GameSceneController controller
}
