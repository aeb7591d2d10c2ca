import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The three wheels. Each one's number grows out of its hub and flies to its place below.
Panel {
    id: panel

    required property QtObject screen
    readonly property string text: screen.badges.length === 0 ? "" : [0, 1, 2].map(i => wheels.itemAt(i).topLabel).join("-")

    objectName: "result"
    width: 1272
    height: 560
    radius: 20
    visible: screen.panelDown > 0
    border.color: Theme.brass

    PressArea { hoverEnabled: true }
    Repeater {
        id: wheels
        model: 3

        Item {
            id: place

            required property int index
            readonly property var badge: panel.screen.badges[index]
            readonly property alias topLabel: wheel.topLabel

            x: 12 + index * 418
            y: 14
            width: 412
            opacity: panel.screen.wheelsOn[index] ? 1 : 0.5

            NumberedWheel {
                id: wheel
                size: 412
                angle: panel.screen.wheels.angles[place.index]
            }
            Well {
                x: 86
                y: 422
                width: 240
                height: 112
                radius: 56
                border.color: Theme.edge

                Numeral {
                    x: 30
                    width: 80
                    height: parent.height
                    text: "ABC"[place.index]
                    size: 72
                    color: Theme.brassLight
                }
            }
            Sphere {
                readonly property real flown: place.badge?.flown ?? 0

                x: 154 + 64 * flown
                y: 154 + 272 * flown
                size: 104
                scale: (place.badge?.grown ?? 0) * (1.7 - 0.7 * flown)
                sharpness: 1.7
                collar: true
                color: place.badge?.color ?? Theme.green
                text: place.badge?.number ?? ""
            }
        }
    }
}
