import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The level's chips as a column at the table's edge.
Panel {
    id: page

    required property QtObject screen
    // The height that the column may take; a level of many chips gets smaller slots to keep within it.
    property real room: 544
    readonly property int slotHeight: Math.min(66, Math.floor((room - 16) / Math.max(1, screen.chips.offered.length)))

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
                height: page.slotHeight

                Glow {
                    anchors.fill: parent
                    anchors.margins: -12
                    visible: page.screen.chips.selected === slot.modelData
                }
                Chip {
                    anchors.centerIn: parent
                    size: (page.screen.chips.selected === slot.modelData ? 1 : 55 / 66) * page.slotHeight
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
