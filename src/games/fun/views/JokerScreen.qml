import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Fun

ControllerFrame {
    id: root

    title: "Joker"
    tint: "#4a1a78"
    pattern: "lattice"
    focusAt: -0.55
    actions: ["undo", "clear", "lastBet", "auto"]
    resultCell: JokerCard {
        size: 28
        text: parent.row.result
    }
    detailLabel: JokerCard {
        size: 24
        text: parent.line.label
    }

    JokerWheel {
        x: 16
        y: 6
        size: 552
        screen: root.screen
    }
    ResultStrip {
        x: 596
        y: 8
        width: 666
        height: 54
        spacing: 5.5
        model: root.screen.results
        delegate: JokerCard {
            required property int index
            required property string modelData

            objectName: "strip:" + index
            width: 60
            text: modelData
            color: index === 0 ? "#f5cf62" : Theme.ivory
        }
    }

    Item {
        id: cells
        x: 596
        y: 70
        width: 666
        height: 430

        Repeater {
            model: Array.from("HSDC")

            JokerLine {
                required property int index

                x: 90 + index * 146
                width: 138
                height: 52
                screen: root.screen
            }
        }
        Repeater {
            model: Array.from("JQK")

            JokerLine {
                required property int index

                y: 58 + index * 126
                width: 82
                height: 120
                screen: root.screen
            }
        }
        Repeater {
            model: Array.from(root.screen.cards)

            BetSpot {
                id: cell

                required property int index
                required property string modelData

                x: 90 + index % 4 * 146
                y: 58 + Math.floor(index / 4) * 126
                width: 138
                height: 120
                table: root
                spot: index
                label: modelData
                hasSecondary: true

                Glow {
                    anchors.centerIn: parent
                    width: 260
                    height: 230
                    visible: cell.lit
                }
                Panel {
                    anchors.fill: parent
                    radius: 10
                    scale: cell.pressed ? 0.95 : 1
                    upper: cell.lit ? Theme.brassLight : cell.stake > 0 ? "#1c9a5a" : Theme.lacquer
                    lower: cell.lit ? "#c8962f" : cell.stake > 0 ? "#0a3d24" : Theme.lacquerDark
                    border.color: cell.lit ? "white" : cell.stake > 0 ? Theme.brassLight : Theme.edge

                    Card {
                        x: 5
                        y: 5
                        height: 110
                        value: "CDHS".indexOf(cell.label[1]) * 13 + 10 + "JQK".indexOf(cell.label[0])
                    }
                    Rectangle {
                        anchors.centerIn: chips
                        width: 42
                        height: 42
                        radius: 21
                        color: "#40000000"
                        border.color: Theme.hairline
                    }
                    ChipStack {
                        id: chips
                        x: 85
                        y: 38
                        size: 50
                        amount: cell.stake
                        text: root.chipLabel(amount)
                    }
                }
            }
        }
    }
    BetMask {
        anchors.fill: cells
        screen: root.screen
    }

    Well {
        x: 596
        y: 508
        width: 426
        height: 50
        color: Qt.alpha(Theme.well, 0.8)

        Label {
            objectName: "limits"
            x: 18
            height: parent.height
            text: root.screen.started ? root.screen.limitText(0) : ""
            color: Theme.muted
        }
        Numeral {
            x: parent.width - width - 18
            height: parent.height
            text: "Pays " + root.screen.pay
            color: Theme.brassLight
        }
    }
    OddEvenButtons {
        x: 1032
        y: 508
        buttonHeight: 50
        screen: root.screen
    }
}
