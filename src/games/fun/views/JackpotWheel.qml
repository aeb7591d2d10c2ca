import QtQuick
import Vesk.Ui

// Four faces that turn about the upright axis. A multiplier beyond them takes the face on which it falls.
Item {
    id: jackpot

    required property QtObject spin
    property real size: 120
    readonly property real quarters: (360 - spin.angles[1]) / 90
    readonly property int face: Math.round(quarters) % 4
    readonly property string text: spin.moving ? "" : front.text

    objectName: "multiplier"
    width: size
    height: size

    Sphere {
        size: jackpot.size
        collar: true
        color: "#1a1420"
    }
    Sphere {
        id: front
        anchors.centerIn: parent
        size: Math.round(jackpot.size * 0.86)
        color: ["#1f5fc4", "#14874a", "#8a2fc4", "#d9820c"][jackpot.face]
        text: (jackpot.spin.moving ? 0 : Math.floor((jackpot.spin.multiplier - 1) / 4) * 4) + jackpot.face + 1 + "x"
        transform: Scale {
            origin.x: front.width / 2
            xScale: Math.cos((jackpot.quarters - Math.round(jackpot.quarters)) * Math.PI)
        }
    }
}
