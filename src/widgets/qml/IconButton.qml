import QtQuick
import Dospelin.Widgets

// A square button that shows only a pictogram. Its `tooltip` is also its accessible name.
Button {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
}
