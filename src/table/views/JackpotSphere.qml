import QtQuick
import Vesk.Ui

// The multiplier of a WheelSpin. Each of the usual ones has its colour, and any larger takes the last.
Item {
    id: jackpot

    required property QtObject spin
    property real size: 100
    readonly property var colors: ["#1f5fc4", "#14874a", "#8a2fc4", "#d9820c"]
    readonly property string text: spin.moving ? "" : sphere.text

    objectName: "multiplier"
    width: size
    height: size

    Sphere {
        id: sphere
        size: jackpot.size
        collar: true
        color: jackpot.colors[Math.min(jackpot.spin.multiplier, jackpot.colors.length) - 1]
        text: jackpot.spin.multiplier + "x"
    }
}
