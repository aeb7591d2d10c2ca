import QtQuick
import Vesk.Ui
import Vesk.Matka

// The three reels of a Resultimage under a row of lamps, and the Akda of what stands on them.
Panel {
    id: cabinet

    required property QtObject reels
    readonly property string text: reels.text

    objectName: "result"
    width: 420
    height: 362
    radius: 26
    upper: "#9c1a26"
    lower: "#38060e"
    border.color: Theme.brass
    border.width: 4

    Repeater {
        model: 13

        Art {
            required property int index
            readonly property bool lit: cabinet.text !== "" || (index + Math.floor(cabinet.reels.positions[2] / 2)) % 3 === 0

            x: 32 + index * 28
            y: 14
            width: 20
            height: 20
            opacity: lit ? 1 : 0.3
            painter: "star"
            args: ({ color: "#ffd766" })
        }
    }
    Panel {
        x: 22
        y: 42
        width: 376
        height: 212
        upper: Theme.brassLight
        lower: Theme.brassDark

        Row {
            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: 3

                Reel {
                    required property int index

                    width: 116
                    height: 196
                    position: cabinet.reels.positions[index]
                    blank: cabinet.reels.blank
                }
            }
        }
        Repeater {
            model: 2

            Rectangle {
                required property int index

                x: index * parent.width - width / 2
                y: (parent.height - height) / 2
                width: 22
                height: 22
                rotation: 45
                antialiasing: true
                color: Theme.red
                border.color: Theme.brassLight
                border.width: 3
            }
        }
    }
    Numeral {
        x: 24
        y: 262
        width: 136
        height: 88
        text: "Akda"
        size: 44
        color: Theme.brassLight
    }
    Sphere {
        objectName: "akda"
        x: (parent.width - size) / 2
        y: 262
        size: 88
        collar: true
        color: "#12569e"
        text: cabinet.reels.akda
    }
    Numeral {
        x: 260
        y: 262
        width: 136
        height: 88
        visible: cabinet.reels.akda !== ""
        text: {
            const digits = cabinet.text.split("").map(Number)
            return digits.join("+") + " = " + digits.reduce((sum, digit) => sum + digit, 0)
        }
        size: 32
    }
}
