import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Cards

GameFrame {
    id: root

    readonly property var sides: [{ name: "Andar", color: "#a3162b" }, { name: "Bahar", color: "#17161c" }]
    // Every spot shines, to call for the next stakes.
    property bool glowing: false

    title: "Andar Bahar"
    playerCaption: "PlayerId: "
    detailHoverScale: 1.5
    tint: screen.voiced ? "#6b1230" : "#0d5c3a"
    choosesChips: !screen.voiced
    hasBanner: false
    // Brand layout 2 gives the chip its sound on the tap, the others as the pointer comes over it.
    chipHoverSound: Terminal.brandLayout === 2 ? "" : "chip-select"
    chipPressSound: Terminal.brandLayout === 2 ? "chip-select" : ""
    pages: [{ name: "payout", title: "Payout", content: payout }]
    resultCell: AndarBaharResult {
        visible: parent.row.resultArray.length > 0
        card: parent.row.resultArray[0] ?? -1
        winner: parent.row.result.slice(0, 1)
    }

    DayStrip {
        x: 16
        y: 6
        width: 1248
        height: 60
        model: root.screen.results

        delegate: AndarBaharResult {
            required property int index
            required property var modelData

            objectName: "strip:" + index
            card: modelData.card
            winner: modelData.winner
            newest: index === 0
            brief: root.screen.voiced
        }
    }

    CardArea {
        id: house
        x: 16
        y: 74
        width: 170
        height: 272

        Numeral {
            y: 12
            width: parent.width
            text: "House card"
            color: Theme.brassLight
        }
        CardPlace {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            height: 196
        }
    }
    Repeater {
        model: root.sides

        Item {
            id: side

            required property int index
            required property var modelData

            x: 194
            y: 74 + 140 * index

            CardArea {
                x: 278
                width: 654
                height: 132
                lit: root.screen.winner === side.modelData.name[0]

                Numeral {
                    anchors.centerIn: parent
                    text: side.modelData.name
                    size: 84
                    font.letterSpacing: 22
                    opacity: root.screen.showing ? 0 : 0.1

                    Behavior on opacity { NumberAnimation { duration: 400 } }
                }
            }
            CardSpot {
                id: box
                table: root
                spot: side.index
                width: 270
                height: 132
                radius: 14
                color: side.modelData.color
                chipSize: 62
                chipAt: Qt.point(220, 62)

                Numeral { x: 20; y: 8; text: side.modelData.name; size: 60 }
                Label {
                    x: 20
                    y: 76
                    text: root.screen.odds[0]
                    size: 18
                    strong: true
                    color: Theme.brassLight
                }
                LimitLine { x: 20; y: 102; limit: root.screen.limits[0] }
                Label {
                    x: box.chipAt.x - width / 2
                    y: 100
                    visible: root.screen.voiced && box.stake > 0
                    text: Terminal.chipLabel(box.stake)
                    strong: true
                }
                CardPlace { x: 189; y: 31; width: 62; height: 62; radius: 31 }
                Rectangle { anchors.fill: parent; radius: 14; visible: root.glowing; color: "#70ffe27a" }
            }
            Ribbon {
                x: 175
                y: -8
                height: 42
                text: "Win"
                accent: Theme.green
                shown: box.won && !root.screen.voiced
            }
        }
    }
    Shoe {
        id: shoe
        x: 1134
        y: 125
    }

    AndarBaharSideBets { table: root }

    DealtCards {
        anchors.fill: parent
        deal: root.screen.deal
        shoe: shoe.mouth
        shoeHeight: shoe.cardHeight
        placeOf: position => {
            if (position === 0)
                return { x: house.x + house.width / 2, y: house.y + 154, height: 200 }
            // A long row closes up as it grows.
            const step = Math.min(60, 540 / Math.max(1, (deal.landed + deal.travel - 2) / 2))
            return { x: 526 + step * Math.floor((position - 1) / 2), y: position % 2 ? 280 : 140, height: 116 }
        }
    }

    Ribbon {
        objectName: "winner"
        readonly property var side: root.sides.find(side => side.name[0] === root.screen.winner)

        // Over the row that has lost, so that the winning card stays in view.
        x: 800 - width / 2
        shown: !!side && !root.screen.voiced
        onSideChanged: if (side) {
            text = side.name + " wins"
            accent = side.name === "Andar" ? side.color : "#3a3844"
            y = side.name === "Andar" ? 242 : 102
        }
    }
    Loader {
        anchors.fill: parent
        active: root.screen.voiced
        sourceComponent: DealerCalls { table: root }
    }

    Component {
        id: payout

        PayTable {
            note: "A winning bet gets its stake back as well. A seven loses both ranges."
            rows: [["Andar / Bahar on its first card", 5], ["Andar / Bahar", 0], ["A to 6 / 8 to K", 1], ["Suit", 2],
                   ["Colour", 3], ["Card", 4]].map(([bet, kind]) => [bet, root.screen.odds[kind]])
        }
    }
}
