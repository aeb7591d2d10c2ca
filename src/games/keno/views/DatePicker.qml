import QtQuick
import Vesk.Ui
import Vesk.Keno

Dialog {
    id: dialog

    function read() {
        picker.UpdateUI([0, 1, 2].map(part => parts.itemAt(part).text))
    }

    title: "Result sheet"
    panelWidth: 460
    panelHeight: 376
    raised: true
    closeName: "date:cancel"

    DatePickerScript { id: picker }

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
                    text = picker.step(index, by)
                }

                spacing: 8

                Caption { anchors.horizontalCenter: parent.horizontalCenter; text: part.modelData }
                Button { objectName: part.name + ":more"; width: 130; icon: "plus"; onClicked: part.step(1) }
                Field {
                    id: input
                    objectName: part.name
                    width: 130
                    horizontalAlignment: TextInput.AlignHCenter
                    keyboard: "digits"
                    maximumLength: 4
                    validator: RegularExpressionValidator { regularExpression: /\d*/ }
                }
                Button { objectName: part.name + ":less"; width: 130; icon: "minus"; onClicked: part.step(-1) }
            }
        }
    }
    Numeral {
        id: submitted
        objectName: "date"
        anchors.bottom: parent.bottom
        height: 56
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
            submitted.text = picker.date.replace(/%/g, "/")
        }
    }
}
