import QtQuick
import Vesk.Ui

// A field of the felt that cards are dealt into. It lights up when they have won.
Rectangle {
    property bool lit: false
    property color accent: "black"

    radius: 14
    color: lit ? Qt.alpha(Qt.tint(accent, "#80ffd84a"), 0.55) : Qt.alpha(accent, 0.24)
    border.color: lit ? "#fff799" : Theme.edge
    border.width: lit ? 4 : 1.5

    Behavior on color { ColorAnimation { duration: 200 } }
}
