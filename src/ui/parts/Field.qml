import QtQuick
import Vesk.Ui

TextInput {
    id: field

    property string placeholder
    property string icon
    // Which on-screen keyboard it opens: "letters" or "digits".
    property string keyboard: "letters"
    // What the on-screen keyboard of digits stands beside: the field, or the window that holds it.
    property Item keyboardClearOf: field
    property bool password: false

    width: 320
    height: 52
    leftPadding: icon ? 48 : 12
    rightPadding: 12
    clip: true
    color: Theme.ivory
    selectionColor: Theme.brassDark
    font.family: Theme.textFont
    font.pixelSize: 20
    font.weight: Font.Medium
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password ? TextInput.Password : TextInput.Normal
    maximumLength: 24
    activeFocusOnTab: true
    cursorDelegate: Rectangle {
        width: 2
        color: Theme.brassLight
        visible: field.activeFocus
    }

    onActiveFocusChanged: {
        if (activeFocus)
            Typing.field = field
        else if (Typing.field === field)
            Typing.field = null
    }
    Keys.onPressed: Typing.realKeyboard = true

    Well {
        z: -1
        anchors.fill: parent
        border.color: field.activeFocus ? Theme.brassLight : Theme.edge
        border.width: field.activeFocus ? 2 : 1

        Icon {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: field.icon
            color: Theme.brass
            size: 22
        }
        Label {
            x: field.leftPadding + 4
            height: parent.height
            visible: field.text === ""
            text: field.placeholder
            size: 17
            color: "#a39d8e"
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            Typing.realKeyboard = false
            mouse.accepted = false
        }
    }
}
