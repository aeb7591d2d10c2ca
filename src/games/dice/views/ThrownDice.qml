import QtQuick
import Vesk.Ui

// A throw as three small dice and their sum. Each die keeps the colour of its digit, in whatever order
// the dice stand.
Row {
    id: thrown

    property string digits
    property var colors: []
    property real size: 30
    /// Which digit of `digits` each die shows, from the left.
    property var order: [0, 1, 2]
    readonly property var faces: digits.split("").map(Number)
    readonly property bool whole: /^[1-6]{3}$/.test(digits)
    readonly property int sum: whole ? faces[0] + faces[1] + faces[2] : 0
    /// The faces as they stand, and their sum.
    readonly property string text: whole ? order.map(digit => faces[digit]).join("") + " " + sum : ""

    spacing: 4

    Repeater {
        model: thrown.digits.length === 3 ? 3 : 0

        Die {
            required property int index

            size: thrown.size
            face: thrown.faces[thrown.order[index]] || 0
            color: thrown.colors[thrown.order[index]]
        }
    }
    Numeral {
        width: thrown.size * 1.3
        height: thrown.size
        text: thrown.whole ? thrown.sum : ""
        size: thrown.size
        color: Theme.brassLight
    }
}
