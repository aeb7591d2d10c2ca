import QtQuick
import Vesk.Ui

// A card of the Joker wheel in small: its rank beside its suit. Either may be missing.
Rectangle {
    id: card

    // Such as "KH", "K" or "H".
    property string text
    property real size: 30
    readonly property string rank: text.replace(/[HSDC]/, "")
    readonly property int suit: ["C", "D", "H", "S"].indexOf(text.slice(-1))

    width: size * 1.8
    height: size * 1.4
    radius: 7
    color: Theme.ivory

    Row {
        anchors.centerIn: parent
        spacing: 1

        Numeral {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: card.rank
            size: card.size * 1.1
            color: card.suit === 1 || card.suit === 2 ? Theme.red : Theme.black
        }
        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(card.size * 0.86)
            height: width
            visible: card.suit >= 0
            painter: "suit"
            args: ({ suit: Math.max(0, card.suit) })
        }
    }
}
