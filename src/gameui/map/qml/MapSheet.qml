import QtQuick
import Dospelin.GameUi

// A picture that covers a box of the world.
MapPicture {
    required property rect box
    required property real unit

    x: box.x * unit
    y: -(box.y + box.height) * unit
    width: box.width * unit
    height: box.height * unit
}
