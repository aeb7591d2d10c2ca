import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Cards

ControllerFrame {
    id: root

    readonly property bool highlightsSpots: true

    title: "Fun Andar Bahar"
    tint: "#17407e"
    // Over the side bets, so that the three cards stay in view.
    banner.anchors.verticalCenterOffset: 170
    resultCell: AndarBaharResult {
        visible: parent.row.resultArray.length > 0
        card: parent.row.resultArray[0] ?? -1
        winner: parent.row.result.slice(0, 1)
    }

    DayStrip {
        x: 16
        y: 6
        width: 966
        height: 60
        model: root.screen.results

        delegate: AndarBaharResult {
            required property int index
            required property var modelData

            objectName: "strip:" + index
            card: modelData.card
            winner: modelData.winner
            newest: index === 0
        }
    }
    OddEvenButtons {
        x: parent.width - width - 16
        y: 9
        buttonWidth: 130
        screen: root.screen
    }

    Repeater {
        model: [{ name: "Andar", color: "#a3162b" }, { name: "Bahar", color: "#17161c" }]

        CardSpot {
            id: side

            required property int index
            required property var modelData
            // The piles lie next to the house card.
            readonly property real printAt: index === 0 ? 0 : 170

            table: root
            spot: index
            x: index === 0 ? 16 : 844
            y: 74
            width: 420
            height: 272
            radius: 14
            color: modelData.color
            chipSize: 72
            chipAt: Qt.point(printAt + 125, 146)

            Numeral { x: side.printAt; y: 12; width: 250; text: side.modelData.name; size: 76 }
            CardPlace { x: side.printAt + 87; y: 108; width: 76; height: 76; radius: 38 }
            Label {
                x: side.printAt + 125 - width / 2
                y: 196
                text: root.screen.odds[0]
                size: 20
                strong: true
                color: Theme.brassLight
            }
            Label { x: side.printAt + 125 - width / 2; y: 223; text: "First card  " + root.screen.odds[5]; size: 14 }
            LimitLine { x: side.printAt + 125 - width / 2; y: 243; limit: root.screen.limits[0] }
            CardPlace { x: (side.index === 0 ? 325 : 95) - width / 2; y: 52; height: 196 }
        }
    }
    CardArea {
        x: 444
        y: 74
        width: 392
        height: 272

        Numeral {
            x: 112 - width / 2
            y: 8
            text: "House card"
            color: Theme.brassLight
        }
        CardPlace { x: 112 - width / 2; y: 52; height: 196 }
    }
    Shoe {
        id: shoe
        x: 672
        y: 139
    }

    AndarBaharSideBets { table: root }
    // The sides as well as the side bets.
    BetMask {
        x: 16
        y: 74
        width: 1248
        height: 486
        screen: root.screen
    }

    DealtCards {
        anchors.fill: parent
        deal: root.screen.deal
        shoe: shoe.mouth
        shoeHeight: shoe.cardHeight
        placeOf: position => position === 0 ? { x: 556, y: 224, height: 200 }
                                            : { x: position % 2 ? 939 : 341, y: 224, height: 200 }
    }
}
