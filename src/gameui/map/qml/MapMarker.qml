import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// Stands on a point of the world and keeps a readable size at any zoom. Its own (0, 0) is that point.
// It is placed within the map view's plane, which moves as a whole when the camera pans.
Item {
    id: marker

    required property MapCamera camera
    required property string key
    required property point place
    // Its scale in the world. Units and incidents share the camera's, which follows the zoom and the marker size.
    property real scaleInTheWorld: camera.markerScale
    // What shows of it. A press there is its own, even where another marker's larger zone lies over it.
    property list<Item> faces
    // Its faces are discs.
    property bool round: false
    // The side of its zone, in its own units, which a finger can hit however small it is drawn.
    readonly property real zoneSide: Math.max(Theme.touch, Theme.touch / scale)

    // Whether a point of the window is on what shows of it.
    function shows(finger: point): bool {
        if (!visible)
            return false;
        for (let index = 0; index < faces.length; ++index) {
            const face = faces[index];
            const at = face.mapFromItem(null, finger.x, finger.y);
            const inside = round ? Math.hypot(at.x - face.width / 2, at.y - face.height / 2) <= face.width / 2 : face.contains(at);
            if (face.visible && inside)
                return true;
        }
        return false;
    }

    // A press that falls only on its zone, where another marker shows, is that marker's, and goes through to it.
    function yields(finger: point): bool {
        if (shows(finger))
            return false;
        const others = parent.children;
        for (let index = 0; index < others.length; ++index) {
            const other = others[index] as MapMarker;
            if (other && other !== marker && other.shows(finger))
                return true;
        }
        return false;
    }

    x: place.x * camera.unit
    y: -place.y * camera.unit
    scale: scaleInTheWorld * camera.worldScale
}
