import QtQuick
import Vesk.Ui
import Vesk.Cards

// The bets on the house card, along the foot of the board.
Item {
    id: bets

    required property Item table

    SideBets {
        table: bets.table
        x: 16
        y: 354
        width: 1248
        spotHeight: 84
        title: "Card"
        kind: 4
        first: 2
        faces: Array.from({ length: 13 }, (_, rank) => ({ text: Terminal.cardRank(rank) }))
    }
    SideBets {
        table: bets.table
        x: 16
        y: 468
        width: 296
        title: "Range"
        kind: 1
        first: 21
        faces: [{ text: "A to 6" }, { text: "8 to K" }]
    }
    SideBets {
        table: bets.table
        x: 330
        y: 468
        width: 600
        title: "Suit"
        kind: 2
        first: 15
        faces: [0, 1, 2, 3].map(suit => ({ suits: [suit], color: "#f6edd3" }))
    }
    SideBets {
        table: bets.table
        x: 948
        y: 468
        width: 316
        title: "Colour"
        kind: 3
        first: 19
        faces: [{ suits: [3, 0], color: "#17161c" }, { suits: [2, 1], color: "#b3182e" }]
    }
}
