import QtQuick
import Vesk.Ui

Art {
    // 0 to 51: clubs, diamonds, hearts, spades, each from the ace to the king.
    property int value: -1
    property bool faceDown: false
    // For a card so small that its index could not be read.
    property bool compact: false
    // "10H"; "?" for a blank face.
    readonly property string name: value >= 0 && value < 52 ? Terminal.cardRank(value % 13) + "CDHS"[Math.floor(value / 13)] : "?"

    width: Math.round(height * 0.71)
    height: 140
    painter: "card"
    args: faceDown ? { faceDown: true } : { value: value, compact: compact }
}
