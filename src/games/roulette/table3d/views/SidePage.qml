import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The level's chips as a column at the table's edge.
Panel {
    id: page

    required property QtObject screen

    width: 92
    height: column.height + 16
    visible: screen.sidePageOpen
    border.color: Theme.brass

    MouseArea { anchors.fill: parent }
    Column {
        id: column
        y: 8

        Repeater {
            model: Array.from(page.screen.chips.offered)

            Item {
                id: slot

                required property int modelData

                objectName: "menuChip:" + modelData
                width: page.width
                height: 66

                Glow {
                    anchors.fill: parent
                    anchors.margins: -12
                    visible: page.screen.chips.selected === slot.modelData
                }
                Chip {
                    anchors.centerIn: parent
                    size: page.screen.chips.selected === slot.modelData ? 66 : 55
                    amount: slot.modelData
                }
                PressArea {
                    onPrimary: {
                        Sounds.play("chip-select")
                        page.screen.chips.select(slot.modelData)
                    }
                }
            }
        }
    }
}
