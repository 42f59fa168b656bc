pragma Singleton
import QtQuick

// The one tooltip on show. `Tooltip` items ask for it and the stage's `TooltipLayer` draws it.
QtObject {
    property Item owner: null
    property string text
    property real lineWidth: Theme.tooltipWidth
}
