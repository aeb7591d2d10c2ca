import QtQuick
import Vesk.Ui

// One ring of a wheel. Label 0 is at the top and the others follow clockwise; turn it with `rotation`.
Art {
    property real size: 300
    property var labels: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
    // Repeated around the ring.
    property var colors: ["#b81a2e", "#1b1a22"]
    // The hole, as a share of the diameter.
    property real inner: 0.5
    // The labels' height and place, as shares of the ring's breadth.
    property real labelHeight: 0.56
    property real labelAt: 0.5
    property bool studs: false

    // What stands under a pointer at the top.
    readonly property string topLabel: {
        const steps = Math.round(-rotation * labels.length / 360) % labels.length
        return labels[(steps + labels.length) % labels.length]
    }

    anchors.centerIn: parent
    width: size
    height: size
    painter: "ring"
    args: ({ labels: labels, colors: colors, inner: inner, labelHeight: labelHeight, labelAt: labelAt, studs: studs })
}
