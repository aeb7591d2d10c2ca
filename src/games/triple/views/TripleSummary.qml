import QtQuick
import Vesk.Ui

// Lies under the boards: what the number on the wheels means for each of them.
Column {
    id: summary

    required property Item table
    // Empty while the wheels turn.
    required property string digits

    spacing: 8

    Repeater {
        model: 3

        Panel {
            id: line

            required property int index
            readonly property var board: summary.table.screen.boards[index]
            readonly property real win: summary.table.screen.boardWins[index]

            width: summary.width
            height: 178
            upper: Qt.alpha(Theme.lacquer, 0.75)
            lower: Qt.alpha(Theme.lacquerDark, 0.85)
            border.color: win > 0 ? "#5df09a" : Theme.edge
            border.width: win > 0 ? 3 : 1.5

            Column {
                x: 28
                anchors.verticalCenter: parent.verticalCenter

                Numeral { text: line.board.name; size: 46; color: Theme.brassLight }
                Label { text: "Pays " + line.board.pay + " times"; size: 18 }
                Numeral { visible: line.win > 0; text: "You win " + line.win; size: 34; color: "#7dffb0" }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Repeater {
                    model: line.index + 1

                    Sphere {
                        required property int index
                        readonly property int place: 2 - line.index + index

                        size: 108
                        collar: true
                        color: summary.table.boardColors[2 - place]
                        text: summary.digits[place] ?? "?"
                        textSize: 72
                        scale: summary.digits ? 1 : 0.8

                        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 4 } }
                    }
                }
            }
        }
    }
}
