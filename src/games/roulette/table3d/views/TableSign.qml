import QtQuick
import Vesk.Ui

// Whether the server has a table game open for bets.
Panel {
    id: sign

    required property bool open
    readonly property string text: open ? "Table open" : "Table closed"

    objectName: "BetStatusImage"
    width: 150
    height: 64
    upper: open ? Theme.green : Theme.red
    lower: Qt.darker(upper, 1.9)

    Numeral {
        anchors.fill: parent
        text: sign.text
    }
}
