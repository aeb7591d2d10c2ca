import QtQuick
import Vesk.Ui
import Vesk.Dice

// The 52 spots in four rows, each under a line that names its bets and their odds.
Panel {
    id: board

    required property Item table
    readonly property QtObject screen: table.screen
    readonly property real inner: 904
    readonly property var pairs: ["12", "13", "14", "15", "16", "23", "24", "25", "26", "34", "35", "36", "45", "46", "56"]

    component Heading: Caption {
        x: 8
        width: 904
        height: 24
        horizontalAlignment: Text.AlignHCenter
        color: Theme.brassLight
        font.letterSpacing: 0.5
    }

    width: 920
    height: 550
    upper: Theme.lacquerLight
    lower: Theme.lacquer
    border.color: Theme.brass

    Repeater {
        model: [["SMALL", "4 – 10"], ["ODD", "No trio"], ["BIG", "11 – 17"], ["EVEN", "No trio"]]

        DiceSpot {
            required property int index
            required property var modelData

            x: index < 2 ? 10 : 790
            y: 10 + index % 2 * 94
            width: 120
            height: 90
            table: board.table
            label: modelData[0]
            heading: label
            note: modelData[1] + "\n" + board.screen.odds(label)
            color: index % 2 ? "#12467e" : "#8e1424"
            chipAt: Qt.point(width - 18, height - 19)
        }
    }
    Repeater {
        model: 2

        Item {
            id: side

            required property int index

            Heading { x: side.index ? 618 : 134; y: 8; width: 168; text: "Double  " + board.screen.odds("1-1") }
            Heading { x: side.index ? 514 : 306; y: 8; width: 100; text: board.screen.odds("1-1-1") }
            Repeater {
                model: 3

                Item {
                    id: number

                    required property int index
                    readonly property int face: side.index * 3 + index + 1

                    DiceSpot {
                        x: (side.index ? 618 : 134) + number.index * 57
                        y: 34
                        width: 54
                        height: 160
                        table: board.table
                        label: number.face + "-" + number.face
                        faces: [number.face, number.face]
                        columns: 1
                        dieSize: 40
                        chipAt: Qt.point(width / 2, height - 24)
                    }
                    DiceSpot {
                        x: side.index ? 514 : 306
                        y: 34 + number.index * 54.5
                        width: 100
                        height: 51
                        table: board.table
                        label: faces.join("-")
                        faces: [number.face, number.face, number.face]
                    }
                }
            }
        }
    }
    Heading { y: 8; text: "Trio" }
    DiceSpot {
        x: 410
        y: 34
        width: 100
        height: 160
        table: board.table
        label: "123456"
        heading: "Any trio"
        headingSize: 24
        faces: [1, 4, 2, 5, 3, 6]
        columns: 2
        dieSize: 30
        note: board.screen.odds(label)
        color: "#6b4a10"
    }

    Heading { y: 196; text: "Total of the three dice" }
    Repeater {
        model: 14

        DiceSpot {
            required property int index

            x: 10 + index * board.inner / 14
            y: 221
            width: board.inner / 14 - 4
            height: 84
            table: board.table
            label: index + 4
            heading: label
            headingSize: 42
            note: board.screen.odds(label)
            chipAt: Qt.point(width / 2, height - 22)
        }
    }

    Heading { y: 307; text: "Two dice  " + board.screen.odds("1-2") }
    Repeater {
        model: board.pairs

        DiceSpot {
            required property int index
            required property string modelData

            x: 10 + index * board.inner / 15
            y: 332
            width: board.inner / 15 - 4
            height: 104
            table: board.table
            label: faces.join("-")
            faces: modelData.split("").map(Number)
            columns: 1
            dieSize: 40
        }
    }

    Heading {
        y: 438
        text: ["On one die  ", "On two dice  ", "On three dice  "].map((words, i) => words + board.screen.odds("ONE", i + 1)).join("     ·     ")
    }
    Repeater {
        model: ["ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"]

        DiceSpot {
            id: single

            required property int index
            required property string modelData

            x: 10 + index * board.inner / 6
            y: 463
            width: board.inner / 6 - 4
            height: 77
            table: board.table
            label: modelData
            chipAt: Qt.point(104, height - 22)

            Die { x: 12; y: 13; size: 52; face: single.index + 1 }
            Numeral { x: 68; y: 4; width: 72; height: single.stake > 0 ? 32 : 69; text: single.label; size: 32 }
        }
    }
}
