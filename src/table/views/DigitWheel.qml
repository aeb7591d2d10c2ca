import QtQuick
import Vesk.Ui

// The wheel of a WheelSpin. Each of `faces` describes a ring, outermost first: {inner, colors}, with
// `inner` as a share of the whole face, and optionally {labels, labelHeight, labelAt}.
Wheel {
    id: wheel

    required property QtObject spin
    property var faces: []
    readonly property real hubSize: Math.round(faceSize * faces[faces.length - 1].inner) + 4
    readonly property string text: spin.moving ? "" : Array.from({ length: rings.count }, (_, i) => rings.itemAt(i)?.topLabel).join("")

    objectName: "result"
    pointerTilt: spin.pointerTilt

    Repeater {
        id: rings
        model: wheel.faces

        Ring {
            required property int index
            required property var modelData
            readonly property real outer: index === 0 ? 1 : wheel.faces[index - 1].inner

            size: Math.round(wheel.faceSize * outer / 2) * 2 + 2
            inner: modelData.inner / outer
            labels: modelData.labels ?? Array.from("0123456789")
            colors: modelData.colors
            labelHeight: modelData.labelHeight ?? 0.6
            labelAt: modelData.labelAt ?? 0.48
            studs: index === 0
            rotation: wheel.spin.angles[index]
        }
    }

    // The window in which the result comes to stand.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (wheel.size - wheel.faceSize) / 2
        width: wheel.size * 0.105
        height: (wheel.faceSize - wheel.hubSize) / 2 + 6
        visible: rings.count > 1
        radius: 10
        color: "#22ffffff"
        border.color: Theme.brassLight
        border.width: 3
    }
}
