import QtQuick
import Vesk.Ui
import Vesk.Keno

Dialog {
    id: dialog

    // Keeps the day, month and year that were read last, also while the picker is closed.
    required property DatePickerScript picker
    // The date as the player reads it, and its day, month and year.
    signal chosen(string text, var parts)

    function read() {
        dialog.picker.UpdateUI([0, 1, 2].map(part => parts.itemAt(part).text))
    }

    title: "Result sheet"
    panelWidth: 460
    panelHeight: 376
    raised: true
    closeName: "date:cancel"

    Row {
        spacing: 11

        Repeater {
            id: parts
            model: ["Day", "Month", "Year"]

            Column {
                id: part

                required property int index
                required property string modelData
                readonly property string name: "date:" + modelData.toLowerCase()
                property alias text: input.text

                function step(by) {
                    dialog.read()
                    const value = dialog.picker.step(index, by)
                    if (value !== "")
                        text = value
                }

                spacing: 8

                Caption { anchors.horizontalCenter: parent.horizontalCenter; text: part.modelData }
                Button { objectName: part.name + ":more"; width: 130; icon: "plus"; onClicked: part.step(1) }
                Field {
                    id: input
                    objectName: part.name
                    width: 130
                    horizontalAlignment: TextInput.AlignHCenter
                    placeholder: ["dd", "mm", "yyyy"][part.index]
                    keyboard: "digits"
                    keyboardClearOf: dialog.panel
                    maximumLength: 4
                    validator: RegularExpressionValidator { regularExpression: /\d*/ }
                    onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
                }
                Button { objectName: part.name + ":less"; width: 130; icon: "minus"; onClicked: part.step(-1) }
            }
        }
    }
    Label {
        anchors.bottom: parent.bottom
        width: 260
        height: 56
        wrapMode: Text.Wrap
        size: 15
        color: Theme.muted
        text: "The draws of that day are listed in place of your own."
    }
    Button {
        objectName: "date:submit"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        width: 130
        text: "Submit"
        primary: true
        display: true
        onClicked: {
            dialog.read()
            dialog.chosen(dialog.picker.date.replace(/%/g, "/"), dialog.picker.date.split("%").map(Number))
        }
    }
}
