import QtQuick
import Vesk.Ui
import Vesk.Keno

// The eighty numbers, and under them the picks in order.
Panel {
    id: board

    required property QtObject screen
    readonly property bool open: screen.controls.betting
    readonly property var picks: Array.from(screen.bet)
    readonly property var drawn: Array.from(screen.bowl.marked)

    width: 574
    height: 560

    // A row to a picture: a drawn number paints only its own row again.
    Column {
        x: 9
        y: 10
        spacing: 4

        Repeater {
            model: 8

            Still {
                id: line

                required property int index

                width: cells.width
                height: cells.height

                Row {
                    id: cells
                    spacing: 4

                    Repeater {
                        model: 10

                        Panel {
                            id: cell

                            required property int index
                            readonly property int number: line.index * 10 + index
                            readonly property string text: number + 1
                            readonly property bool picked: board.picks.includes(number)
                            readonly property bool drawn: board.drawn.includes(number + 1)

                            objectName: "spot:" + text
                            width: 52
                            height: 54
                            radius: 9
                            scale: area.containsPress && board.open ? 0.92 : 1
                            upper: drawn ? "#43ff54" : picked ? "#ff4343" : board.open ? "white" : Theme.lacquerLight
                            lower: drawn ? "#1cb83a" : picked ? "#b01424" : board.open ? "#cfc8b4" : Theme.lacquer
                            border.color: drawn || picked ? "white" : Theme.brassDark

                            Numeral {
                                anchors.centerIn: parent
                                text: cell.text
                                size: 32
                                color: cell.drawn || board.open && !cell.picked ? "#16204a" : Theme.ivory
                            }
                            PressArea {
                                id: area
                                onPrimary: board.screen.PlacingBets(cell.number)
                            }
                        }
                    }
                }
            }
        }
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 476
        text: board.screen.showing ? `${board.drawn.length} of 20 drawn`
            : !board.open ? "Waiting for the draw"
            : board.picks.length > 0 ? `Your numbers: ${board.picks.length} of 10` : "Pick up to 10 numbers"
    }
    Row {
        objectName: "picks"

        readonly property string text: board.picks.map(index => index + 1).join("-")

        x: 10
        y: 500
        spacing: 6

        Repeater {
            model: 10

            Well {
                required property int index

                width: 50
                height: 50
                radius: 25

                KenoBall {
                    size: 50
                    visible: parent.index < board.picks.length
                    number: (board.picks[parent.index] ?? 0) + 1
                }
            }
        }
    }
}
