pragma Singleton
import QtQuick

// The one tooltip on show. `Tooltip` items ask for it and the stage's `TooltipLayer` draws it.
QtObject {
    property Item owner: null
    property string text
    // The widest that its text runs before it wraps; 0 for the usual width.
    property real width: 0
}
