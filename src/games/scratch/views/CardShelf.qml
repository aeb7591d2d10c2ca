import QtQuick
import Vesk.Ui
import Vesk.Scratch

// A tab for each price, and under them the cards of the chosen one.
Panel {
    id: shelf

    required property QtObject screen
    readonly property var cards: screen.cards.map((card, place) => ({ name: card.name, price: card.price, place }))
    readonly property string price: cards[screen.chosen]?.price ?? ""

    width: 300
    height: 560
    enabled: screen.controls.betting

    Caption { x: 14; y: 12; text: "Ticket price" }
    Flow {
        id: tabs
        x: 12
        y: 36
        width: 276
        spacing: 6

        Repeater {
            model: shelf.cards.filter((card, place) => card.price !== shelf.cards[place - 1]?.price)

            Button {
                required property var modelData

                objectName: "price:" + text
                width: 88
                height: 54
                text: modelData.price
                display: true
                selected: text === shelf.price
                onClicked: if (!selected) shelf.screen.chooseCard(modelData.place)
            }
        }
    }
    ListView {
        x: 12
        y: tabs.y + tabs.height + 12
        width: 276
        height: parent.height - y - 10
        clip: true
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        model: shelf.cards.filter(card => card.price === shelf.price)

        delegate: CardPicture {
            id: tile

            required property var modelData
            readonly property string text: modelData.name
            readonly property bool selected: card === shelf.screen.chosen

            objectName: "card:" + card
            width: 276
            height: 142
            card: modelData.place
            emblemSize: 120
            emblemAt: Qt.point(70, 71)
            scale: area.containsPress ? 0.97 : 1
            opacity: enabled || selected ? 1 : 0.45
            border.color: selected ? Theme.brassLight : Theme.edge
            border.width: selected ? 4 : 1.5

            Numeral {
                x: 146
                y: 10
                width: 108
                height: 76
                text: tile.text
                size: 34
                lineHeight: 0.9
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                style: Text.Raised
                styleColor: "#a0000000"
            }
            Panel {
                x: 158
                y: 92
                width: 84
                height: 36
                radius: 18
                upper: tile.selected ? Theme.brassLight : "#a0000000"
                lower: tile.selected ? Theme.brass : "#a0000000"

                Numeral { anchors.fill: parent; text: tile.modelData.price; color: tile.selected ? Theme.ink : Theme.brassLight }
            }
            PressArea {
                id: area
                onPrimary: {
                    Sounds.play("button")
                    shelf.screen.chooseCard(tile.card)
                }
            }
        }
    }
}
