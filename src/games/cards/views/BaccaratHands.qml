import QtQuick
import Vesk.Ui

// Both hands of a past draw, with their totals.
Row {
    id: hands

    required property QtObject screen
    // In the order of the deal.
    property var cards: []

    visible: cards.length > 0
    spacing: 10

    Repeater {
        model: ["P", "B"]

        Row {
            id: hand

            required property int index
            required property string modelData

            width: 154
            spacing: 2

            Numeral {
                objectName: "hand:" + hand.modelData
                width: 48
                height: 46
                text: hand.modelData + "    " + hands.screen.handTotal(hand.index, hands.cards)
                size: 24
                color: hand.index ? "#ff9d9d" : "#9cc4ff"
            }
            Repeater {
                model: Array.from(hands.cards).filter((card, place) => place % 2 === hand.index && place < 6 && card >= 0)

                Card {
                    required property int modelData

                    height: 46
                    value: modelData
                    compact: true
                }
            }
        }
    }
}
