import QtQuick
import Vesk.Ui

// A throw as three small dice and their sum.
Row {
    id: thrown

    property string digits
    property var colors: []
    property real size: 30
    readonly property var faces: digits.split("").map(Number)
    readonly property bool whole: /^[1-6]{3}$/.test(digits)
    readonly property int sum: whole ? faces[0] + faces[1] + faces[2] : 0

    spacing: 4

    Repeater {
        model: thrown.digits.length === 3 ? 3 : 0

        Die {
            required property int index

            size: thrown.size
            face: thrown.faces[index] || 0
            color: thrown.colors[index]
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
