import QtQuick
import Vesk.Ui

Art {
    // 0 to 51: clubs, diamonds, hearts, spades, each from the ace to the king.
    property int value: -1
    property bool faceDown: false

    width: Math.round(height * 0.71)
    height: 140
    painter: "card"
    args: faceDown ? { faceDown: true } : { value: value }
}
