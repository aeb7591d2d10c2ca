import QtQuick
import Vesk.Ui

// A roulette wheel at rest, as an ornament.
Wheel {
    id: wheel

    property real turn: 0

    color: "#7a3018"
    lamps: 8
    hasPointer: false

    Ring {
        size: wheel.faceSize
        labels: "0 32 15 19 4 21 2 25 17 34 6 27 13 36 11 30 8 23 10 5 24 16 33 1 20 14 31 9 22 18 29 7 28 12 35 3 26".split(" ")
        colors: labels.map((label, i) => i === 0 ? "#12834a" : i % 2 ? "#c41e32" : "#1b1a22")
        inner: 0.56
        labelHeight: 0.25
        labelAt: 0.74
        rotation: wheel.turn
    }
    Sphere {
        anchors.centerIn: parent
        size: wheel.faceSize * 0.57
        color: "#7a3018"
        collar: true
    }
    Repeater {
        model: 2

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: wheel.size * 0.36
            height: wheel.size * 0.022
            radius: height / 2
            color: Theme.brassLight
            rotation: wheel.turn + index * 90
        }
    }
    Sphere {
        anchors.centerIn: parent
        size: wheel.size * 0.13
        color: Theme.brass
    }
    Sphere {
        x: wheel.size * 0.67
        y: wheel.size * 0.28
        size: wheel.size * 0.055
        color: "#f4f1e8"
    }
}
