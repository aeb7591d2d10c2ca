import QtQuick
import Vesk.Ui
import Vesk.Roulette

// A roulette wheel from above, with the number that came up on its hub.
Wheel {
    id: wheel

    // A FlatSpin.
    required property QtObject spin
    // The hub's share of the diameter.
    property real hubSize: 0.3
    readonly property string text: spin.landed.number ?? ""
    readonly property var pockets: FeltLayout.pockets()

    color: "#7a3018"
    lamps: 8
    hasPointer: false

    Sphere {
        anchors.centerIn: parent
        size: wheel.faceSize
        color: "#2c160c"
    }
    Item {
        anchors.fill: parent
        rotation: wheel.spin.wheelAngle

        Ring {
            size: wheel.faceSize * 0.9
            labels: wheel.pockets.map(pocket => pocket.number)
            colors: wheel.pockets.map(pocket => pocket.color)
            inner: 0.78
            labelHeight: 0.52
        }
        Ring {
            size: wheel.faceSize * 0.72
            labels: wheel.pockets.map(pocket => "")
            colors: wheel.pockets.map(pocket => String(Qt.darker(pocket.color, 1.35)))
            inner: 0.78
        }
        Repeater {
            model: 4

            Rectangle {
                required property int index

                z: 1
                anchors.centerIn: parent
                width: wheel.faceSize * 0.5
                height: wheel.size * 0.014
                radius: height / 2
                color: Theme.brass
                rotation: index * 45
                antialiasing: true
            }
        }
        Sphere {
            anchors.centerIn: parent
            size: wheel.faceSize * 0.58
            color: "#7a3018"
            collar: true
        }
    }
    Sphere {
        anchors.centerIn: parent
        size: wheel.size * wheel.hubSize
        collar: true
        color: wheel.spin.landed.color ?? "#4a1c0e"
        text: wheel.spin.landed.number ?? (wheel.spin.ballShown ? "" : "-")
    }
    Sphere {
        readonly property real orbit: wheel.faceSize * (0.32 + 0.152 * wheel.spin.ballLift)
        readonly property real angle: wheel.spin.ballAngle * Math.PI / 180

        x: (wheel.size - size) / 2 + orbit * Math.sin(angle)
        y: (wheel.size - size) / 2 - orbit * Math.cos(angle)
        size: Math.max(9, wheel.size * 0.044)
        color: "#f4f1e8"
        visible: wheel.spin.ballShown
    }
}
