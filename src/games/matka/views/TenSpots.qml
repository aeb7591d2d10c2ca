import QtQuick
import Vesk.Ui
import Vesk.Table

// A panel of only ten spots, the Akdas or the triple pannas.
Item {
    id: ten

    required property Item table
    required property var group

    Repeater {
        model: 10

        FeltSpot {
            id: box

            required property int index

            x: index % 5 * ten.width / 5 + 4
            y: Math.floor(index / 5) * 211 + 4
            width: ten.width / 5 - 8
            height: 203
            radius: 16
            table: ten.table
            spot: ten.group.start + index
            label: ten.table.screen.spotNames[spot]
            color: Theme.lacquerLight
            chipSize: 56
            chipAt: Qt.point(width / 2, 166)
            chips.fades: true
            chips.restsAtTarget: true

            Sphere {
                x: (parent.width - size) / 2
                y: 12
                size: 114
                collar: true
                color: box.index % 2 ? "#12569e" : "#b81a2e"
                text: box.label
                textSize: box.label.length > 1 ? 50 : 72
            }
            Rectangle {
                x: box.chipAt.x - 27
                y: box.chipAt.y - 27
                width: 54
                height: 54
                radius: 27
                color: "#30000000"
                border.color: Theme.hairline
            }
        }
    }
    Button {
        objectName: "betAll"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 2
        width: 260
        height: 52
        text: "Bet on all ten"
        icon: "chips"
        onClicked: ten.table.screen.BetAll()
    }
}
