import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Cards

GameFrame {
    id: root

    readonly property var hands: [{ name: "Player", color: "#1b56b8" }, { name: "Banker", color: "#b3182e" }]
    readonly property color tieColor: "#12834a"
    readonly property var landed: Array.from(screen.deal.cards).slice(0, screen.deal.landed)

    function placeOf(position) {
        return { x: (position % 2 ? 850 : 194) + 118 * Math.floor(position / 2), y: 154, height: 156 }
    }

    title: "Baccarat"
    detailHoverScale: 1.3
    tint: "#0b4f5a"
    choosesChips: true
    chipHoverSound: "chip-select"
    hasBanner: false
    pages: [{ name: "payout", title: "Payout", content: payout }]
    resultCellWidth: 330
    resultCell: BaccaratHands { screen: root.screen; cards: parent.row.resultArray }

    DayStrip {
        x: 16
        y: 6
        width: 1248
        height: 48
        model: root.screen.results

        delegate: Rectangle {
            id: bead

            required property int index
            required property var modelData
            readonly property string text: modelData.winner
            readonly property color side: ({ P: root.hands[0].color, B: root.hands[1].color })[text] ?? root.tieColor
            readonly property bool natural: modelData.natural && text !== "T"

            objectName: "strip:" + index
            width: 38
            height: 38
            radius: 19
            color: natural ? Theme.ivory : Qt.darker(side, 1.2)
            border.color: natural ? side : Qt.lighter(side, 1.4)
            border.width: natural ? 4 : 2

            Numeral {
                anchors.fill: parent
                text: bead.text
                size: 25
                color: bead.text === "T" ? "#ffeb04" : bead.natural ? "#ff0000" : "white"
            }
        }
    }

    Repeater {
        model: root.hands

        CardArea {
            id: hand

            required property int index
            required property var modelData

            x: index ? 780 : 16
            y: 62
            width: 484
            height: 184
            accent: modelData.color
            lit: root.screen.winner === modelData.name[0] || root.screen.winner === "T"

            Column {
                x: hand.index ? 380 : 14
                y: 24
                spacing: 8

                Numeral { width: 90; text: hand.modelData.name; size: 34; color: Theme.brassLight }
                Sphere {
                    size: 90
                    color: hand.modelData.color

                    Numeral {
                        objectName: "total:" + hand.modelData.name
                        anchors.fill: parent
                        text: root.screen.handTotal(hand.index, root.landed)
                        size: 64
                    }
                }
            }
        }
    }
    Repeater {
        model: 6

        CardPlace {
            required property int index

            x: root.placeOf(index).x - width / 2
            y: root.placeOf(index).y - height / 2
            height: 152
        }
    }
    Shoe {
        id: shoe
        x: 575
        y: 69
    }

    Repeater {
        model: [{ spot: 3, x: 16, width: 200, title: "Player pair" }, { spot: 0, x: 222, width: 304, title: "Player" },
                { spot: 2, x: 532, width: 216, title: "Tie" }, { spot: 1, x: 754, width: 304, title: "Banker" },
                { spot: 4, x: 1064, width: 200, title: "Banker pair" }]

        CardSpot {
            id: box

            required property var modelData
            readonly property bool pair: spot > 2

            table: root
            spot: modelData.spot
            x: modelData.x
            y: 256
            width: modelData.width
            height: 136
            radius: 14
            color: spot === 2 ? root.tieColor : pair ? Qt.darker(root.hands[spot - 3].color, 1.7) : root.hands[spot].color
            chipSize: pair ? 54 : 62
            chipAt: Qt.point(width - (pair ? 42 : 52), pair ? 76 : 60)

            Numeral { x: 18; y: 10; text: box.modelData.title; size: box.pair ? 34 : 60 }
            Label {
                objectName: "odds:" + box.spot
                x: 18
                y: box.pair ? 66 : 80
                // The player's, the banker's and the banker's on six are the brand's to show or not.
                visible: box.spot === 2 || box.pair || root.screen.mainPaysShown
                text: root.screen.odds[box.spot] + (box.spot === 1 ? "   on six " + root.screen.odds[7] : "")
                size: 17
                strong: true
                color: Theme.brassLight
            }
            LimitLine { x: 18; y: 108; limit: root.screen.limits[box.spot] }
            CardPlace {
                x: box.chipAt.x - radius
                y: box.chipAt.y - radius
                width: box.chipSize
                height: width
                radius: width / 2
            }
        }
    }
    Repeater {
        model: root.hands

        Row {
            id: pairs

            required property int index
            required property var modelData

            x: 16
            y: 402 + 80 * index
            spacing: 5

            Column {
                width: 182
                leftPadding: 4

                Numeral { text: pairs.modelData.name + " pair of"; size: 27 }
                Label { text: root.screen.odds[5 + pairs.index]; size: 17; strong: true; color: Theme.brassLight }
                LimitLine { limit: root.screen.limits[5 + pairs.index] }
            }
            Repeater {
                model: Array.from({ length: 13 }, (_, rank) => Terminal.cardRank(rank))

                CardSpot {
                    id: rank

                    required property int index
                    required property string modelData

                    table: root
                    spot: 5 + 13 * pairs.index + index
                    width: 77
                    height: 74
                    color: Qt.darker(pairs.modelData.color, 1.7)
                    chipSize: 42
                    chipAt: Qt.point(width / 2, 50)

                    Numeral {
                        width: parent.width
                        height: rank.stake > 0 ? 28 : parent.height
                        text: rank.modelData + "·" + rank.modelData
                        size: rank.stake > 0 ? 22 : 33
                    }
                }
            }
        }
    }

    DealtCards {
        anchors.fill: parent
        deal: root.screen.deal
        shoe: shoe.mouth
        shoeHeight: shoe.cardHeight
        placeOf: root.placeOf
        skipsAbsent: true
    }
    Ribbon {
        id: winner
        objectName: "winner"
        x: 640 - width / 2
        y: 118
        height: 72
    }
    Connections {
        target: root.screen

        function onWinnerChanged() {
            const hand = root.hands.find(hand => hand.name[0] === root.screen.winner)
            if (!hand && root.screen.winner !== "T")
                return
            winner.text = hand ? hand.name + " wins" : "It's a tie"
            winner.accent = hand?.color ?? root.tieColor
            winner.flash(3)
        }
    }

    Component {
        id: payout

        PayTable {
            note: "A winning bet gets its stake back as well. A tie returns the stakes on Player and Banker."
            rows: [["Player", 0], ["Banker", 1], ["Banker, winning on six", 7], ["Tie", 2], ["Any Player pair", 3],
                   ["Any Banker pair", 4], ["Player pair of a chosen rank", 5], ["Banker pair of a chosen rank", 6]]
                .map(([bet, kind]) => [bet, root.screen.odds[kind]])
        }
    }
}
