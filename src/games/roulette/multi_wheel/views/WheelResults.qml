import QtQuick
import Vesk.Ui

// The numbers that the wheels drew for one ticket.
Dialog {
    id: dialog

    property var boxes: []

    title: "Result"
    closeName: "closeResult"
    panelWidth: Math.max(360, boxes.length * 104 + 40)
    panelHeight: 230

    Row {
        anchors.centerIn: parent
        spacing: 8

        Repeater {
            model: dialog.boxes

            Panel {
                id: box

                required property int index
                required property var modelData

                width: 96
                height: 84
                upper: modelData.color
                lower: Qt.darker(modelData.color, 1.6)

                Numeral {
                    objectName: "wheelResult:" + box.index
                    anchors.fill: parent
                    text: box.modelData.label
                    size: 40
                }
            }
        }
    }
}
