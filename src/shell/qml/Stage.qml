pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// The window's root: a canvas scaled to fill it, holding the scene's views and what lies over them.
Rectangle {
    id: root

    required property StageController controller

    color: Theme.ground
    Component.onCompleted: {
        Theme.windowSize = Qt.binding(() => Qt.size(root.width, root.height));
        Theme.portrait = Qt.binding(() => root.controller.portrait);
        Theme.devicePixelRatio = Qt.binding(() => root.Screen.devicePixelRatio);
    }

    Item {
        width: root.width / Theme.scale
        height: root.height / Theme.scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft

        Repeater {
            model: root.controller.views

            Loader {
                id: loader

                required property SceneView view

                anchors.fill: parent
                focus: true
                Component.onCompleted: setSource(view.source, {
                        "controller": view.controller
                    })

                Connections {
                    target: loader.view

                    function onClosing() {
                        loader.active = false;
                    }
                }
            }
        }

        Scrim {
            objectName: "scrim"
            visible: root.controller.popUp.dimmed
        }
        LoadingOverlay {
            anchors.fill: parent
            controller: root.controller.loading
        }
        PopUpBox {
            anchors.fill: parent
            controller: root.controller.popUp
        }
        ConsolePanel {
            anchors.fill: parent
            controller: root.controller.devConsole
        }
        TooltipLayer {
            anchors.fill: parent
        }
    }
}
