import QtQuick
import Vesk.Ui

// Switches each chip of a ChipRack on or off.
DropPanel {
    id: panel

    required property QtObject chips

    width: 372
    fullHeight: 196

    Caption {
        x: 18
        y: 14
        text: "Chips on the rack"
    }
    Grid {
        x: 18
        y: 44
        columns: 5
        spacing: 9

        Repeater {
            model: panel.chips ? Array.from(panel.chips.values) : []

            Chip {
                id: chip

                required property int modelData
                readonly property bool offered: panel.chips.switchedOn.includes(modelData)

                objectName: "offer:" + modelData
                size: 60
                amount: modelData
                opacity: offered ? 1 : 0.4

                Sphere {
                    objectName: "switchedOn:" + chip.modelData
                    x: 40
                    size: 22
                    visible: chip.offered
                    color: Theme.green

                    Icon { anchors.centerIn: parent; name: "check"; size: 14; color: "white" }
                }
                PressArea { onPrimary: panel.chips.toggleOffer(chip.modelData) }
            }
        }
    }
}
