import QtQuick
import Vesk.Ui
import Vesk.Table

// The single or the double pannas under their Akdas, with buttons for a row, a column and all of them.
Item {
    id: grid

    required property Item table
    required property var group
    readonly property var labels: Array.from(table.screen.spotNames)
    readonly property int rows: group.count / 10
    readonly property real cellWidth: width / 11
    readonly property real headHeight: 48
    readonly property real cellHeight: (height - headHeight) / rows

    Button {
        objectName: "betAll"
        x: 2
        width: grid.cellWidth - 4
        height: grid.headHeight - 3
        text: "All"
        display: true
        onClicked: grid.table.screen.BetAll()
    }
    Repeater {
        model: 10

        LineButton {
            required property int index

            objectName: "column:" + index
            x: (index + 1) * grid.cellWidth
            width: grid.cellWidth
            height: grid.headHeight
            icon: "down"
            text: (index + 1) % 10
            onClicked: grid.table.screen.betColumn(index)
        }
    }
    Repeater {
        model: grid.rows

        LineButton {
            required property int index

            objectName: "row:" + index
            y: grid.headHeight + index * grid.cellHeight
            width: grid.cellWidth
            height: grid.cellHeight
            icon: "next"
            onClicked: grid.table.screen.betRow(grid.group.start / 10 + index)
        }
    }
    Repeater {
        model: grid.group.count

        NumberCell {
            required property int index
            readonly property int row: Math.floor(index / 10)

            x: (index % 10 + 1) * grid.cellWidth
            y: grid.headHeight + row * grid.cellHeight
            width: grid.cellWidth
            height: grid.cellHeight
            table: grid.table
            spot: grid.group.start + index
            label: grid.labels[spot]
            hasSecondary: true
            color: index % 2 ? Theme.lacquer : Theme.lacquerLight
            markOpacity: won ? grid.table.screen.sweep.fade : 1

            SweptChips {
                anchors.centerIn: parent
                size: 36
                visible: flying
                restsAtTarget: true
            }
        }
    }
}
