import QtQuick
import Vesk.Ui

// The chips of a ChipRack. The one in hand is lifted and ringed.
Row {
    id: row

    required property QtObject chips
    // The chips move closer together when they would not fit into this width.
    property real room: 640
    property var label: amount => Terminal.chipLabel(amount)
    // The chip's sound as the pointer comes over it, and as a press selects it; none where empty.
    property string hoverSound: ""
    property string pressSound: ""
    // Selects as the pointer goes down.
    property bool actsOnPress: false
    // A chip grows a little while the pointer is over it.
    property bool growsOnHover: false
    // A chip's size where there is room for it.
    property real chipSize: 60

    visible: chips !== null

    Repeater {
        id: offered
        model: row.chips ? Array.from(row.chips.offered) : []

        Item {
            id: slot

            required property int modelData
            readonly property bool inHand: row.chips.selected === modelData
            readonly property string text: chip.text

            objectName: "chip:" + modelData
            width: Math.min(row.chipSize + 6, Math.floor(row.room / offered.count))
            height: 64

            Rectangle {
                anchors.centerIn: chip
                anchors.verticalCenterOffset: -1
                width: chip.size + 4
                height: width
                radius: width / 2
                visible: slot.inHand
                color: Theme.brassLight

                Glow {
                    z: -1
                    anchors.centerIn: parent
                    width: 96
                    height: 84
                }
            }
            Chip {
                id: chip
                anchors.centerIn: parent
                anchors.verticalCenterOffset: slot.inHand ? -3 : 2
                size: Math.min(row.chipSize, slot.width - 2)
                amount: slot.modelData
                text: row.label(slot.modelData)
                scale: area.containsPress ? 0.92 : row.growsOnHover && area.containsMouse ? 1.1 : 1
            }
            PressArea {
                id: area
                hoverEnabled: row.hoverSound !== "" || row.growsOnHover
                actsOnPress: row.actsOnPress
                onEntered: Sounds.play(row.hoverSound)
                onPrimary: {
                    Sounds.play(row.pressSound)
                    row.chips.select(slot.modelData)
                }
            }
        }
    }
}
