import QtQuick
import Vesk.Ui
import Vesk.Roulette

// A roulette's numbers on a wheel that turns under a pointer.
Wheel {
    id: wheel

    property alias angle: ring.rotation
    readonly property alias topLabel: ring.topLabel
    readonly property var pockets: FeltLayout.pockets()

    color: "#7a3018"

    Ring {
        id: ring
        size: wheel.faceSize
        labels: wheel.pockets.map(pocket => pocket.number)
        colors: wheel.pockets.map(pocket => pocket.color)
        inner: 0.56
        labelHeight: 0.22
        labelAt: 0.72
    }
    Sphere {
        anchors.centerIn: parent
        size: wheel.faceSize * 0.58
        color: "#7a3018"
        collar: true
    }
    Sphere {
        anchors.centerIn: parent
        size: wheel.size * 0.14
        color: Theme.brass
    }
}
