import QtQuick
import Vesk.Ui
import Vesk.Roulette

MultiWheelFrame {
    id: root

    title: "3 Wheel Roulette"
    covered: screen.panelDown === 1
    restoresBackground: false
    // The wheels fill the board while they turn.
    autoPanelOverChips: true

    Row {
        x: 10
        y: 8
        spacing: 12
        visible: !root.covered

        Repeater {
            model: 3

            Panel {
                id: place

                required property int index

                width: 412
                height: 180

                NumberedWheel {
                    x: 10
                    y: 6
                    size: 122
                    hasPointer: false
                    opacity: root.screen.wheelsOn[place.index] ? 1 : 0.35
                }
                Numeral {
                    x: 148
                    y: 30
                    text: "Wheel " + toggle.text
                    size: 44
                    color: Theme.brassLight
                }
                Caption {
                    x: 150
                    y: 82
                    text: toggle.selected ? "In play" : "Switched off"
                }
                WheelToggle {
                    id: toggle
                    x: 326
                    y: 30
                    width: 72
                    height: 72
                    radius: 36
                    size: 44
                    screen: root.screen
                    wheel: place.index
                }
                WheelStrip {
                    x: 12
                    y: 133
                    count: 10
                    size: 37
                    screen: root.screen
                    wheel: place.index
                }
            }
        }
    }
    ThreeWheelPanel {
        x: 4
        y: 2 - (1 - root.screen.panelDown) * root.height
        screen: root.screen
    }
}
