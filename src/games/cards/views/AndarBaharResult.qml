import QtQuick
import Vesk.Ui

// A past draw: its house card and the side that won.
Rectangle {
    id: plate

    property int card: -1
    property string winner
    property bool newest: false
    // The side's initial stands in place of its name.
    property bool brief: false
    readonly property string text: ({ A: "ANDAR", B: "BAHAR" })[winner] ?? ""

    width: face.width + (brief ? 40 : 60)
    height: 50
    radius: 7
    color: winner === "A" ? "#a3162b" : "#17161c"
    border.color: newest ? Theme.brassLight : Theme.hairline
    border.width: newest ? 2 : 1

    Card {
        id: face
        x: 3
        y: 3
        height: parent.height - 6
        value: plate.card
        compact: true
    }
    Numeral {
        x: face.width + 3
        width: parent.width - x
        height: parent.height
        text: plate.brief ? plate.text.slice(0, 1) : plate.text
        size: plate.brief ? 34 : 21
    }
}
