import QtQuick
import Vesk.Ui

// The on-screen keyboard: letters along the bottom, or for a number a row of digits beside its field,
// clear of the readouts along the top.
Item {
    id: keyboard

    readonly property Item field: Typing.field
    // The keyboard that the selected field asks for. The letters stay while a text field is selected, however
    // the player types into it, and go when nothing is. The digits, which any real keyboard has, go at its
    // first key, and come back at a touch on the field.
    readonly property string wanted: !Terminal.screenKeyboard || !field ? ""
                                   : field.keyboard === "digits" && Typing.realKeyboard ? "" : field.keyboard
    // The one open: it follows once the focus has settled, so that the focus passing from one field to
    // the next leaves it open.
    property string kind: ""
    property bool shifted: false

    function follow() {
        // The letters open with the caret at the end of the text, wherever the touch that selected the field
        // left it.
        if (wanted === "letters" && kind !== "letters")
            field.cursorPosition = field.length
        kind = wanted
    }

    function printKey(text) {
        field.remove(field.selectionStart, field.selectionEnd)
        field.insert(field.cursorPosition, text)
        field.textEdited()
    }

    function backspace() {
        if (field.cursorPosition > 0) {
            field.remove(field.cursorPosition - 1, field.cursorPosition)
            field.textEdited()
        }
    }

    function enter() {
        const target = field
        Typing.release()
        if (target.text !== "")
            target.accepted()
    }

    anchors.fill: parent
    onWantedChanged: Qt.callLater(follow)

    component Key: Button {
        width: 76
        size: 20
        keepsField: true
    }
    component Characters: Repeater {
        id: keys

        property string plain
        property string upper: plain.toUpperCase()
        property real keyWidth: 76

        model: plain.length

        Button {
            required property int index

            objectName: "key:" + text
            width: keys.keyWidth
            size: 20
            keepsField: true
            text: (keyboard.shifted && keyboard.kind === "letters" ? keys.upper : keys.plain)[index]
            onClicked: keyboard.printKey(text)
        }
    }
    component Backspace: Key {
        objectName: "key:Backspace"
        icon: "backspace"
        onClicked: keyboard.backspace()
    }
    component Enter: Key {
        objectName: "key:Enter"
        width: 118
        text: "Enter"
        primary: true
        onClicked: keyboard.enter()
    }
    component KeyRow: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
    }

    Loader {
        anchors.fill: parent
        active: keyboard.kind === "letters"

        sourceComponent: Item {
            Bar {
                atBottom: true
                height: 238

                Column {
                    y: 14
                    width: parent.width
                    spacing: 6

                    KeyRow {
                        Characters { plain: "1234567890-"; upper: "!@#$%^&*()_" }
                        Backspace { width: 118 }
                    }
                    KeyRow {
                        Characters { plain: "qwertyuiop+="; upper: "QWERTYUIOP[]" }
                    }
                    KeyRow {
                        Characters { plain: "asdfghjkl;'"; upper: "ASDFGHJKL:\"" }
                        Enter {}
                    }
                    KeyRow {
                        Key {
                            objectName: "key:Shift"
                            icon: "shift"
                            selected: keyboard.shifted
                            onClicked: keyboard.shifted = !keyboard.shifted
                        }
                        Characters { plain: "zxcvbnm,./"; upper: "ZXCVBNM<>?" }
                        Key {
                            objectName: "key:Space"
                            text: "Space"
                            size: 16
                            onClicked: keyboard.printKey(" ")
                        }
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: keyboard.kind === "digits"

        sourceComponent: Item {
            Panel {
                // What it stands beside, in the keyboard's own terms.
                readonly property Item beside: keyboard.field ? keyboard.field.keyboardClearOf : null
                readonly property rect around: beside ? beside.mapToItem(keyboard, 0, 0, beside.width, beside.height)
                                                      : Qt.rect(0, 0, 0, 0)
                // The balance, stake, win and clock along the top stay in sight.
                readonly property real clearOfTop: 72
                readonly property real gap: 8

                x: Math.max(8, Math.min(keyboard.width - width - 8, around.x + (around.width - width) / 2))
                y: around.y - height - gap >= clearOfTop ? around.y - height - gap : around.y + around.height + gap
                width: digits.width + 16
                height: 62

                MouseArea { anchors.fill: parent }
                KeyRow {
                    id: digits
                    y: 7

                    Characters { plain: "1234567890"; keyWidth: 56 }
                    Backspace {}
                    Enter {}
                }
            }
        }
    }
}
