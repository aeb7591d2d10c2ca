import QtQuick
import Vesk.Ui

// A window on a strip of digits, shaded like a drum.
Rectangle {
    id: reel

    property real position: 0
    property bool blank: false
    readonly property real cellHeight: 104

    clip: true
    color: "#fbf4de"

    Repeater {
        model: 3

        Numeral {
            required property int index
            readonly property int cell: Math.round(reel.position) + index - 1

            y: (reel.height - height) / 2 - (cell - reel.position) * reel.cellHeight
            width: reel.width
            height: reel.cellHeight
            text: reel.blank ? "-" : (cell + 10) % 10
            size: 116
            color: "#8e1020"
        }
    }
    Rectangle {
        anchors.fill: parent
        border.color: Theme.brassDark
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#f01a0c04" }
            GradientStop { position: 0.26; color: "#30402008" }
            GradientStop { position: 0.45; color: "#00ffffff" }
            GradientStop { position: 0.74; color: "#38402008" }
            GradientStop { position: 1; color: "#f01a0c04" }
        }
    }
}
