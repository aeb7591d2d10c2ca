import QtQuick
import Vesk.Ui
import Vesk.Cards

// The bets on the house card, along the foot of the board. They change only when one is staked, lit or pointed at,
// so they are painted once into a picture; a chip that is swept away leaves it for the board.
Still {
    id: bets

    required property Item table

    x: 16
    y: 350
    width: 1248
    height: 210
    // A lit stake's glow stands out of the spots at the ends.
    margin: 24

    SideBets {
        table: bets.table
        y: 4
        width: 1248
        spotHeight: 84
        title: "Card"
        kind: 4
        first: 2
        faces: Array.from({ length: 13 }, (_, rank) => ({ text: Terminal.cardRank(rank) }))
    }
    SideBets {
        table: bets.table
        y: 118
        width: 296
        title: "Range"
        kind: 1
        first: 21
        faces: [{ text: "A to 6" }, { text: "8 to K" }]
    }
    SideBets {
        table: bets.table
        x: 314
        y: 118
        width: 600
        title: "Suit"
        kind: 2
        first: 15
        faces: [0, 1, 2, 3].map(suit => ({ suits: [suit], color: "#f6edd3" }))
    }
    SideBets {
        table: bets.table
        x: 932
        y: 118
        width: 316
        title: "Colour"
        kind: 3
        first: 19
        faces: [{ suits: [3, 0], color: "#17161c" }, { suits: [2, 1], color: "#b3182e" }]
    }
}
