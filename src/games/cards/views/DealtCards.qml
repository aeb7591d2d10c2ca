import QtQuick
import Vesk.Ui

// Draws a CardDeal. Its text names the cards on the table once the last has landed.
Item {
    id: felt

    required property QtObject deal
    // The middle of the card on top of the shoe.
    property point shoe
    property real shoeHeight: 120
    // Gives {x, y, height} for a position in the deal: the middle of that card's place, and its size.
    required property var placeOf
    // A place without a card stays empty instead of getting a blank face.
    property bool skipsAbsent: false

    readonly property string text: {
        if (dealt.count === 0 || deal.landed < dealt.count)
            return ""
        return Array.from({ length: dealt.count }, (_, i) => dealt.itemAt(i)?.name).filter(name => name).join(" ")
    }

    objectName: "result"

    Repeater {
        id: dealt
        model: Array.from(felt.deal.cards)

        Item {
            id: slot

            required property int index
            required property int modelData
            readonly property bool moving: index === felt.deal.landed
            readonly property real travel: moving ? felt.deal.travel : index < felt.deal.landed ? 1 : 0
            readonly property real turn: moving ? felt.deal.turn : travel
            readonly property real swing: moving ? felt.deal.swing * Math.sin(travel * Math.PI) : 0
            readonly property var place: felt.placeOf(index)
            readonly property string name: visible && !card.faceDown ? card.name : ""

            x: felt.shoe.x + (place.x - felt.shoe.x) * travel
            y: felt.shoe.y + (place.y - felt.shoe.y) * travel + 70 * swing
            visible: travel > 0 && (modelData >= 0 || !felt.skipsAbsent)
            rotation: -14 * Math.sin(travel * Math.PI) + 30 * swing
            scale: (1 + (felt.shoeHeight / place.height - 1) * (1 - travel)) * (1 + 0.14 * Math.sin(turn * Math.PI))
            transform: Scale { xScale: Math.abs(Math.cos(slot.turn * Math.PI)) }

            Rectangle {
                x: card.x - 2
                y: card.y + 3
                width: card.width + 2
                height: card.height
                radius: height * 0.07
                color: "#48000000"
            }
            Card {
                id: card
                anchors.centerIn: parent
                height: slot.place.height
                value: slot.modelData
                faceDown: slot.turn < 0.5
            }
        }
    }
}
