import QtQuick
import Vesk.Ui
import Vesk.Roulette

MultiWheelFrame {
    id: root

    title: "8 Wheel Roulette"

    Row {
        readonly property var numbers: root.screen.wheelsOn.map((on, wheel) => root.screen.wheel(wheel).landed.number)
        readonly property string text: numbers.includes(undefined) ? "" : numbers.join("-")

        objectName: "result"
        x: 4
        y: 2
        spacing: 1

        Repeater {
            model: 8

            Item {
                id: place

                required property int index

                width: 158
                height: 192

                FlatWheel {
                    size: 158
                    hubSize: 0.4
                    spin: root.screen.wheel(place.index)
                    opacity: root.screen.wheelsOn[place.index] ? 1 : 0.35

                    PressArea { onPrimary: root.screen.RolletTolgleSelection(place.index) }
                }
                WheelToggle {
                    y: 110
                    scale: 0.8
                    transformOrigin: Item.BottomLeft
                    screen: root.screen
                    wheel: place.index
                }
                WheelStrip {
                    x: 5
                    y: 162
                    screen: root.screen
                    wheel: place.index
                }
            }
        }
    }
}
