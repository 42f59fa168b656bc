pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// One button per answer, all as high as the tallest. They scroll when they do not fit.
ScrollPane {
    id: root

    required property KeyedListModel answers
    // From 0 to 1.
    property real flash: 0
    property real tallest: 0

    signal chosen(string lineId)

    function measure() {
        let height = 0;
        for (let i = 0; i < buttons.count; ++i)
            height = Math.max(height, buttons.itemAt(i)?.implicitHeight ?? 0);
        tallest = height;
        contentY = 0;
    }

    objectName: "callAnswers"
    implicitHeight: buttons.count > 0 ? contentHeight : 0
    interactive: contentHeight > height

    Repeater {
        id: buttons

        model: root.answers
        onItemAdded: root.measure()

        Button {
            required property string key
            required property string label

            objectName: "answer_" + key
            Layout.fillWidth: true
            Layout.minimumHeight: root.tallest
            text: label
            kind: Button.Outlined
            alignLeft: true
            wraps: true
            borderColor: Qt.tint(Theme.outline, Theme.faded(Theme.attention, root.flash))
            onImplicitHeightChanged: root.measure()
            onClicked: root.chosen(key)
        }
    }
}
