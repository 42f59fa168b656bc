pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

// The modal message box, in all its kinds.
Item {
    id: root

    required property PopUpController controller
    // Whatever had the keys before the box came up.
    property Item formerFocus: null

    objectName: "popUp"
    visible: controller.shown
    onVisibleChanged: {
        if (visible) {
            formerFocus = Window.activeFocusItem;
            forceActiveFocus();
        } else {
            focus = false;
            formerFocus?.forceActiveFocus();
        }
    }
    Keys.onReturnPressed: controller.pressFocused()
    Keys.onEnterPressed: controller.pressFocused()
    // Tab goes round the box's own buttons, never onto the controls behind it.
    Keys.onTabPressed: focusButton(0)
    Keys.onBacktabPressed: focusButton(buttons.count - 1)
    // The box keeps the key even without a way out, so that it reaches nothing behind the box.
    Keys.onEscapePressed: controller.pressCancel()

    function focusButton(index: int) {
        const button = buttons.itemAt((index + buttons.count) % Math.max(1, buttons.count));
        if (button)
            button.forceActiveFocus(Qt.TabFocusReason);
    }

    Scrim {
        visible: root.controller.dimmed
        // The stage has dimmed the scene already; this dims the loader and the tip as well.
        opacity: Theme.disabledOpacity
    }

    Dialog {
        // Undimmed it is a hint about the map, so it keeps to the edge and leaves the map in reach.
        anchors.verticalCenterOffset: root.controller.dimmed ? 0 : (root.height - height) / 2 - Theme.gapLarge

        RowLayout {
            visible: root.controller.title !== ""
            spacing: Theme.gapLarge

            IconTile {
                visible: path !== ""
                path: root.controller.headerPicture
                accent: Theme.attention
                size: Theme.rowHeight
            }
            Label {
                objectName: "popUp.title"
                text: root.controller.title
                kind: Label.Title
                Layout.fillWidth: true
            }
        }

        RowLayout {
            objectName: "popUp.slot"
            visible: root.controller.slotPictures.length > 0
            spacing: Theme.gapLarge

            // A person has several layers, a thing one pictogram.
            Portrait {
                size: Theme.rowHeight
                layers: root.controller.slotPictures.length > 1 ? root.controller.slotPictures : []

                Pictogram {
                    anchors.centerIn: parent
                    size: Theme.tileSize
                    path: root.controller.slotPictures.length === 1 ? root.controller.slotPictures[0] : ""
                }
            }
            Label {
                text: root.controller.slotLabel
                kind: Label.Title
                Layout.fillWidth: true
            }
        }

        ScrollPane {
            Layout.fillWidth: true
            Layout.fillHeight: !root.controller.listShown

            Label {
                objectName: "popUp.message"
                text: root.controller.message
                kind: root.controller.listShown ? Label.Strong : Label.Body
                lineHeight: Theme.proseLineHeight
                Layout.fillWidth: true
            }
        }

        ScrollList {
            id: entries

            visible: root.controller.listShown
            model: root.controller.entries
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: ListRow {
                required property int key
                required property string label
                required property string note

                objectName: "popUp.entry." + key
                width: entries.rowWidth
                iconPath: "Ui/place"
                accent: Theme.attention
                text: label
                detail: note
                onClicked: root.controller.choose(key)
            }
        }

        GridLayout {
            visible: root.controller.buttons.count > 0
            columns: root.controller.offersChoices ? 1 : 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                id: buttons

                model: root.controller.buttons
                // The keys stay with the box when the box is asked something else.
                onItemRemoved: (index, item) => {
                    if (item.activeFocus)
                        root.forceActiveFocus();
                }

                Button {
                    required property int index
                    required property int key
                    required property string name
                    required property string caption
                    required property bool main

                    objectName: "popUp." + name
                    text: caption
                    kind: main ? Button.Primary : Button.Normal
                    wraps: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.columnSpan: !root.controller.offersChoices && index === 0 && buttons.count % 2 === 1 ? 2 : 1
                    onClicked: root.controller.press(key)
                    Keys.onTabPressed: root.focusButton(index + 1)
                    Keys.onBacktabPressed: root.focusButton(index - 1)
                }
            }
        }
    }
}
