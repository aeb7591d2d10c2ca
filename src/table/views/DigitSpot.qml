import QtQuick
import Vesk.Ui
import Vesk.Table

// A large spot for one digit, with room for chips under it.
BetSpot {
    id: digit

    property color color: Theme.red

    Glow {
        anchors.centerIn: parent
        width: parent.width * 1.9
        height: parent.height * 1.7
        visible: digit.lit
    }
    Panel {
        anchors.fill: parent
        scale: digit.pressed ? 0.95 : 1
        upper: Qt.lighter(digit.color, digit.lit ? 1.4 : 1.05)
        lower: Qt.darker(digit.color, digit.lit ? 1.2 : 2.8)
        border.color: digit.lit ? "white" : Theme.brass
        border.width: digit.lit ? 4 : 2

        Numeral {
            y: 6
            width: parent.width
            height: parent.height - chips.size - 22
            text: digit.label
            size: Math.min(88, height)
            style: Text.Raised
            styleColor: "#90000000"
        }
    }
    Rectangle {
        anchors.centerIn: chips
        width: chips.size - 4
        height: width
        radius: width / 2
        color: "#40000000"
        border.color: Theme.edge
    }
    SweptChips {
        id: chips
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - size - 10
        size: 62
        losersFly: false
    }
}
