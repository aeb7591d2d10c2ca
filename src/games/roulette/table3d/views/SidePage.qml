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
    // Each chip is made where it stays: one that a column put in place after its making could take a pointer
    // that it never came under for one that came over it.
    Item {
        id: column
        y: 8
        width: page.width
        height: menu.count * page.slotHeight

        Repeater {
            id: menu
            model: Array.from(page.screen.chips.offered)

            Item {
                id: slot

                required property int modelData
                required property int index

                objectName: "menuChip:" + modelData
                y: index * page.slotHeight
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
                // The chip sounds as the pointer comes over it; taking it in hand is silent.
                PressArea {
                    hoverEnabled: true
                    onEntered: Sounds.play("chip-select")
                    onPrimary: page.screen.chips.select(slot.modelData)
                }
            }
        }
    }
}
