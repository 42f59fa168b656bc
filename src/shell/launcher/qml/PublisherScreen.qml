pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

Rectangle {
    id: root

    required property Launcher controller

    objectName: "launcher"
    color: Theme.ground

    InputShield {
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(implicitHeight, parent.height - 2 * Theme.marginLarge)
        spacing: Theme.portrait ? Theme.gap : Theme.marginLarge

        Label {
            text: root.controller.title
            kind: Label.Title
            font.pixelSize: Theme.fontDisplay
            font.underline: titleLink.containsMouse
            oneLine: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.leftMargin: Theme.marginLarge
            Layout.rightMargin: Theme.marginLarge

            MouseArea {
                id: titleLink

                objectName: "launcher.website"
                anchors.centerIn: parent
                width: parent.width
                height: Math.max(parent.height, Theme.touch)
                visible: root.controller.hasWebsite
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                Accessible.name: root.controller.title
                onClicked: root.controller.openPublisherWebsite()
            }
        }
        ScrollPane {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                columns: Theme.portrait ? 1 : 3
                spacing: Theme.portrait ? Theme.gapLarge : Theme.marginLarge
                padding: Theme.margin
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: root.controller.banners

                    AppBanner {
                        required property int index

                        objectName: "launcher.banner" + index
                        onClicked: root.controller.openBanner(index)
                    }
                }
            }
        }
        ColumnLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Theme.bannerSize.width

            Item {
                implicitHeight: Theme.touch
                Layout.fillWidth: true

                Pictogram {
                    anchors.centerIn: parent
                    path: "Ui/spinner"
                    size: Theme.tileSize
                    color: Theme.attention
                    rotation: root.controller.spinnerAngle
                    opacity: root.controller.spinnerAlpha
                }
                Button {
                    objectName: "launcher.skip"
                    anchors.fill: parent
                    visible: root.controller.skipShown
                    focus: visible
                    kind: Button.Primary
                    text: Tr.text(root.controller.exitScreen ? "launcher.exit" : "launcher.skip")
                    onClicked: root.controller.skipLauncher()
                }
            }
            Button {
                objectName: "launcher.brastow"
                visible: root.controller.hasSiblingGame
                text: Tr.text("launcher.brastow")
                onClicked: root.controller.openSiblingGame()
                Layout.fillWidth: true
            }
            Switch {
                objectName: "launcher.neverShowAgain"
                visible: !root.controller.exitScreen
                text: Tr.text("launcher.neverShowAgain")
                on: root.controller.neverShowAgain
                onClicked: root.controller.toggleAction(!on)
                Layout.fillWidth: true
            }
        }
    }
}
