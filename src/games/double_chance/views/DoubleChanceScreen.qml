import QtQuick
import Vesk.Ui
import Vesk.Table

GameFrame {
    id: root

    readonly property var digitColors: ["#b81a2e", "#1668b0"]

    title: "Double Chance"
    tint: "#0b5160"
    pattern: "rays"
    focusAt: -0.6
    actions: ["undo", "clear", "lastBet"]
    spotsActOnPress: true
    linesActOnPress: true
    chipsActOnPress: true
    chipPressSound: "chip-select"
    pages: [{ name: "payout", title: "Payout", content: payout }, { name: "rules", title: "Game rules", content: rules }]
    banner.anchors.horizontalCenterOffset: -387
    banner.anchors.verticalCenterOffset: 130

    DigitWheel {
        id: wheel
        x: 12
        y: 2
        size: 482
        spin: root.screen.wheel
        faces: [{ inner: 0.68, colors: [root.digitColors[0], "#f1e5c3"], labelHeight: 0.52, labelAt: 0.4 },
                { inner: 0.36, colors: [root.digitColors[1], "#12253c"], labelAt: 0.54 }]

        JackpotSphere {
            anchors.centerIn: parent
            size: wheel.hubSize
            spin: wheel.spin
        }
    }
    Repeater {
        model: 2

        Sphere {
            required property int index

            x: 12 + index * 414
            y: 8
            size: 68
            visible: wheel.text !== "" && root.screen.results.length > 0
            collar: true
            color: root.digitColors[index]
            text: wheel.text[index] ?? ""
        }
    }
    ResultStrip {
        x: 12
        y: 484
        width: 482
        height: 74
        model: root.screen.results
        delegate: NumberResult { parts: modelData.digits[0] + "·" + modelData.digits[1] }
    }

    Panel {
        x: 506
        y: 440
        width: 762
        height: 118
        border.color: Theme.brass

        Repeater {
            model: 2

            Row {
                id: digitRow

                required property int index
                readonly property var board: root.screen.boards[index + 1]

                x: 10
                y: 8 + index * 52

                Numeral {
                    width: 62
                    height: 50
                    text: digitRow.board.name
                    size: 24
                    color: Theme.brassLight
                }
                Repeater {
                    model: 10

                    NumberCell {
                        required property int index

                        width: 62
                        height: 50
                        table: root
                        spot: digitRow.board.first + index
                        label: digitRow.board.name.toLowerCase() + "-" + index
                        caption: index
                        color: root.digitColors[digitRow.index]
                    }
                }
                Item { width: 12; height: 1 }
                Button {
                    objectName: "clearBoard:" + digitRow.board.name.toLowerCase()
                    y: 1
                    icon: "clear"
                    enabled: root.screen.controls.betting
                    onClicked: root.screen.clearOneBoard(digitRow.index + 1)
                }
            }
        }
    }

    Panel {
        id: pairs

        property real enlarged: root.screen.zoom ? 1 : 0

        x: 506
        y: 8
        width: 762
        height: 424
        scale: 1 + enlarged * 0.3
        transformOrigin: Item.TopRight
        border.color: Theme.brass

        Behavior on enlarged { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        MouseArea { anchors.fill: parent }
        Numeral {
            x: 10
            y: 8
            width: 62
            height: 37
            text: "Pair"
            size: 24
            color: Theme.brassLight
        }
        NumberGrid {
            x: 10
            y: 8
            table: root
            cellWidth: 62
            still: pairs.enlarged === 0
            onLinePressed: (first, step) => root.screen.pressGroup(first, step)
        }
        Column {
            x: 704
            y: 10
            spacing: 8
            enabled: root.screen.controls.betting

            Button { objectName: "+"; height: 64; icon: "plus"; selected: root.screen.isbetplace; onClicked: root.screen.isbetplace = true }
            Button { objectName: "-"; height: 64; icon: "minus"; selected: !root.screen.isbetplace; onClicked: root.screen.isbetplace = false }
            Item { width: 1; height: 22 }
            Button { objectName: "ZoomOn"; height: 64; icon: "zoom-in"; selected: root.screen.zoom; onClicked: root.screen.zoom = true }
            Button { objectName: "ZoomOff"; height: 64; icon: "zoom-out"; selected: !root.screen.zoom; onClicked: root.screen.zoom = false }
            Item { width: 1; height: 30 }
            Button { objectName: "clearBoard:pair"; icon: "clear"; onClicked: root.screen.clearOneBoard(0) }
        }
    }

    Component {
        id: payout

        PayTable {
            headings: ["Bet", "1x", "2x", "3x", "4x"]
            rows: root.screen.boards.map(board => [board.name].concat([1, 2, 3, 4].map(times => board.pay * times)))
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Two rings draw a number from 00 to 99: the outer ring its first digit, the inner ring its second.",
                "A pair wins on both digits, Open on the first digit and Close on the second.",
                "With + a touch adds your chip, and with - it takes the chip off. The arrows do the same for a whole row or column.",
                "Every win is multiplied by the figure on the jackpot sphere.",
                root.screen.timed ? "Your bets are sent by themselves five seconds before the draw." : "Press Play to send your bets and turn the rings."
            ]
        }
    }
}
