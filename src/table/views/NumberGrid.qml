import QtQuick
import Vesk.Ui
import Vesk.Table

// A hundred numbers, with a button before each row and above each column that stakes all ten.
Still {
    id: grid

    required property Item table
    // The spot and the number of the first cell.
    property int firstSpot: 0
    property int firstNumber: 0
    property int digits: 2
    property real cellWidth: 54
    property real cellHeight: 37
    property var colors: [Theme.lacquerLight, Theme.lacquer]

    // The spot on which a line begins, and how far apart its spots are.
    signal linePressed(int first, int step)

    width: 11 * cellWidth
    height: 11 * cellHeight

    Repeater {
        model: 100

        NumberCell {
            required property int index
            readonly property int row: Math.floor(index / 10)

            x: (index % 10 + 1) * grid.cellWidth
            y: (row + 1) * grid.cellHeight
            width: grid.cellWidth
            height: grid.cellHeight
            table: grid.table
            spot: grid.firstSpot + index
            label: String(grid.firstNumber + index).padStart(grid.digits, "0")
            color: grid.colors[(index + row) % 2]
        }
    }
    Repeater {
        model: 20

        LineButton {
            required property int index
            readonly property bool isRow: index < 10
            readonly property int number: index % 10

            objectName: (isRow ? "row:" : "column:") + number
            x: isRow ? 0 : (number + 1) * grid.cellWidth
            y: isRow ? (number + 1) * grid.cellHeight : 0
            width: grid.cellWidth
            height: grid.cellHeight
            icon: isRow ? "next" : "down"
            actsOnPress: grid.table.linesActOnPress ?? false
            onClicked: grid.linePressed(grid.firstSpot + number * (isRow ? 10 : 1), isRow ? 1 : 10)
        }
    }
}
