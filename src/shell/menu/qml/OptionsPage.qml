pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

MenuPage {
    id: root

    required property OptionsWindow controller

    component Section: ColumnLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
    }

    component Heading: Label {
        kind: Label.Heading
        topPadding: Theme.gap
    }

    title: Tr.text("menu.options")

    Dialog {
        visible: !root.controller.languageListShown
        preferredWidth: Theme.menuPageWidth

        ScrollPane {
            id: pane

            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                columns: Theme.portrait ? 1 : 2
                columnSpacing: 2 * Theme.marginLarge
                Layout.rightMargin: Theme.portrait ? Theme.gapLarge : 0
                Layout.maximumWidth: pane.width - Layout.rightMargin

                Section {
                    Heading {
                        text: Tr.text("options.language")
                    }
                    Button {
                        objectName: "options.language"
                        text: root.controller.actualLanguage
                        iconPath: "Menu/language"
                        alignLeft: true
                        Layout.fillWidth: true
                        onClicked: root.controller.showLanguageList(true)
                    }
                    Heading {
                        text: Tr.text("options.music")
                    }
                    Slider {
                        objectName: "options.music"
                        value: root.controller.musicLevel
                        Accessible.name: Tr.text("options.music")
                        Layout.fillWidth: true
                        onMoved: root.controller.setMusicLevel(value)
                    }
                    Heading {
                        text: Tr.text("options.sound")
                    }
                    Slider {
                        objectName: "options.sound"
                        value: root.controller.soundLevel
                        Accessible.name: Tr.text("options.sound")
                        Layout.fillWidth: true
                        onMoved: root.controller.setSoundLevel(value)
                        onPressedChanged: {
                            if (!pressed)
                                root.controller.playSample();
                        }
                    }
                    Heading {
                        text: Tr.text("options.scale")
                    }
                    RowLayout {
                        spacing: Theme.gap

                        Repeater {
                            model: 3

                            Button {
                                required property int index

                                objectName: "options.scale." + index
                                text: Tr.text("options.scale." + index)
                                selected: index === root.controller.scaleMode
                                horizontalPadding: Theme.gap
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                onClicked: root.controller.setScaleMode(index)
                            }
                        }
                    }
                }
                Section {
                    spacing: Theme.gapSmall

                    Heading {
                        text: Tr.text("options.game")
                    }
                    Repeater {
                        model: root.controller.switches

                        Switch {
                            required property string key
                            required property bool value

                            objectName: "options." + key
                            text: Tr.text("options." + key)
                            on: value
                            Layout.fillWidth: true
                            onClicked: root.controller.setSwitch(key, !value)
                        }
                    }
                    Button {
                        objectName: "options.resetData"
                        kind: Button.Danger
                        text: Tr.text("options.resetData")
                        iconPath: "Ui/trash"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                        onClicked: root.controller.displayConfirmWindow()
                    }
                }
            }
        }
    }
    Dialog {
        visible: root.controller.languageListShown

        Label {
            text: Tr.text("options.language")
            kind: Label.Title
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: root.controller.languages

                Button {
                    required property string key
                    required property string name
                    required property bool current

                    objectName: "language." + key
                    text: name
                    selected: current
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: root.controller.chooseLanguage(key)
                }
            }
        }
        Button {
            objectName: "language.cancel"
            kind: Button.Flat
            text: Tr.text("popup.button.cancel")
            Layout.fillWidth: true
            onClicked: root.controller.showLanguageList(false)
        }
    }
}
