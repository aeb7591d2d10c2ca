import QtQuick
import Vesk.Ui

// The housing of a wheel, with its lamps and pointer. Children are its rings, `faceSize` across at most.
Item {
    id: wheel

    property real size: 480
    property color color: "#5a1c12"
    property int lamps: 20
    property bool hasPointer: true
    // How far a stud has pushed the pointer aside, in degrees.
    property real pointerTilt: 0
    readonly property real faceSize: Math.round(size * 0.42) * 2
    default property alias rings: face.data

    width: size
    height: size

    Art {
        width: wheel.size
        height: wheel.size
        painter: "rim"
        args: ({ color: String(wheel.color), inner: 0.84, lamps: wheel.lamps })
    }
    Item {
        id: face
        anchors.fill: parent
    }
    Art {
        anchors.centerIn: parent
        width: wheel.faceSize
        height: wheel.faceSize
        painter: "gloss"
    }
    Art {
        id: pointer
        anchors.horizontalCenter: parent.horizontalCenter
        y: -wheel.size * 0.004
        width: Math.round(wheel.size * 0.08)
        height: Math.round(wheel.size * 0.115)
        visible: wheel.hasPointer
        painter: "pointer"
        transform: Rotation {
            origin.x: pointer.width / 2
            origin.y: pointer.height * 0.31
            angle: wheel.pointerTilt
        }
    }
}
