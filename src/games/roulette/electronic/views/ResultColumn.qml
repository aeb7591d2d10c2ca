import QtQuick
import Vesk.Ui

// The latest numbers from the oldest down: red ones to the left, black ones to the right, zero between.
Panel {
    id: column

    // {number, color}, the newest first.
    required property var model
    // The newest is marked, and repeated on top, only while bets are taken.
    property bool marksNewest: true

    function sideOf(entry) {
        return entry.number === "0" ? 1 : Qt.colorEqual(entry.color, Theme.red) ? 0 : 2
    }
    function inkOf(entry) {
        return ["#ff0000", "#00ff00", "#ffeb04"][sideOf(entry)]
    }

    objectName: "strip"

    Well {
        x: 6
        y: 6
        width: column.width - 12
        height: 76

        Numeral {
            objectName: "LastResult"
            anchors.centerIn: parent
            visible: column.marksNewest && column.model.length > 0
            text: column.model[0]?.number ?? ""
            size: 64
            color: column.model.length > 0 ? column.inkOf(column.model[0]) : Theme.ivory
        }
    }
    Column {
        x: 6
        y: 88

        Repeater {
            model: Array.from(column.model).reverse()

            Rectangle {
                id: cell

                required property int index
                required property var modelData

                width: column.width - 12
                height: (column.height - 94) / 10
                radius: 8
                color: index % 2 ? "transparent" : "#40000000"
                border.color: Theme.brassLight
                border.width: column.marksNewest && index === column.model.length - 1 ? 1.5 : 0

                Numeral {
                    anchors.fill: parent
                    anchors.margins: 6
                    horizontalAlignment: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight][column.sideOf(cell.modelData)]
                    text: cell.modelData.number
                    size: 32
                    color: column.inkOf(cell.modelData)
                }
            }
        }
    }
}
