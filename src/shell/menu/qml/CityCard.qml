import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets
import Dospelin.Shell

// One city of the campaign. Pressing the card itself only turns to it.
T.AbstractButton {
    id: root

    required property CityWindow controller
    required property int index
    required property string key
    required property string name
    required property string description
    required property string picture
    required property string credit
    required property string caption
    required property bool locked
    required property bool saved
    readonly property bool isCurrent: index === controller.pages.currentPage
    // A locked city not yet downloaded looks like any other to download: its lock comes with its picture.
    readonly property bool showsLock: locked && picture !== ""

    objectName: "city." + key
    padding: Theme.gap
    focusPolicy: Qt.NoFocus
    Accessible.name: name
    onClicked: controller.pages.lerpToPage(index)

    background: Rectangle {
        radius: Theme.panelRadius
        color: Theme.panel
        border.color: root.isCurrent ? Theme.attention : Theme.border
        border.width: root.isCurrent ? Theme.stroke : Theme.hairline
    }

    contentItem: ColumnLayout {
        spacing: Theme.gap

        CityPicture {
            objectName: "picture"
            path: root.picture
            credit: root.credit
            emptyIcon: "Menu/download"
            closeUp: true
            opacity: root.showsLock ? 0.6 : 1
            Layout.fillWidth: true
            Layout.preferredHeight: root.height * 0.5
        }
        Label {
            text: root.name
            kind: Label.Title
            oneLine: true
            leftPadding: Theme.gapSmall
            Layout.fillWidth: true
        }
        Label {
            text: root.description
            kind: Label.Secondary
            leftPadding: Theme.gapSmall
            fontSizeMode: Text.Fit
            verticalAlignment: Text.AlignTop
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "start"
                kind: root.isCurrent && !root.showsLock ? Button.Primary : Button.Normal
                text: root.caption
                iconPath: root.showsLock ? "Menu/lock" : ""
                textColor: root.showsLock ? Theme.faint : kind === Button.Primary ? Theme.textOnAttention : Theme.text
                Layout.fillWidth: true
                onClicked: root.controller.chooseCity(root.key)
            }
            IconButton {
                objectName: "reset"
                visible: root.saved
                iconPath: "Menu/reset"
                tooltip: Tr.text("menu.resetSave")
                onClicked: root.controller.reset(root.key)
            }
            IconButton {
                objectName: "unlock"
                visible: root.controller.offersUnlock
                iconPath: "Menu/key"
                tooltip: Tr.text("menu.toggleLock")
                onClicked: root.controller.unlock(root.key)
            }
        }
    }
}
