import QtQuick
import Dospelin.Widgets

// A blinking ring around the control that the lesson speaks of.
Rectangle {
    id: root

    // The objectNames of the controls, best first. The first that is on the screen gets the ring.
    property var targets: []
    property bool found: false

    // The ring has come to a target of its current list.
    signal reached(Item target)

    function visibleItem(item: Item, name: string): Item {
        if (!item.visible)
            return null;
        if (item.objectName === name)
            return item;
        for (let index = 0; index < item.children.length; ++index) {
            const match = visibleItem(item.children[index], name);
            if (match)
                return match;
        }
        return null;
    }

    function follow() {
        const target = targets.map(name => visibleItem(parent.parent, name)).find(item => item);
        const wasFound = found;
        found = target !== undefined;
        if (!found)
            return;
        // As the target is drawn, which for a map marker is scaled with the zoom.
        const box = target.mapToItem(parent, 0, 0, target.width, target.height);
        x = box.x - Theme.gapSmall;
        y = box.y - Theme.gapSmall;
        width = box.width + 2 * Theme.gapSmall;
        height = box.height + 2 * Theme.gapSmall;
        if (!wasFound)
            reached(target);
    }

    objectName: "tutorial.pointer"
    visible: found
    radius: Theme.panelRadius
    color: Theme.clear
    border.color: Theme.text
    border.width: Theme.stroke
    onTargetsChanged: found = false

    // Controls come, go and slide without telling anyone.
    Timer {
        interval: Theme.quick
        repeat: true
        running: root.targets.length > 0
        onTriggered: root.follow()
    }

    SequentialAnimation on opacity {
        running: root.found
        loops: Animation.Infinite

        NumberAnimation {
            to: Theme.washOpacity
            duration: Theme.pulse / 2
        }
        NumberAnimation {
            to: 1
            duration: Theme.pulse / 2
        }
    }
}
