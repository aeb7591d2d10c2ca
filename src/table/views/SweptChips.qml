import QtQuick
import Vesk.Ui

// The chips on a BetSpot, which the ChipSweep carries off. They fly above everything else.
Item {
    id: chips

    property Item place: parent
    property real size: 44
    // The value whose colour the top chip has.
    property int chip: place.stake
    // Lost stakes stay where they are unless this is set.
    property bool losersFly: true
    // The chips stay in sight where they have landed, until the round is cleared.
    property bool restsAtTarget: false
    // A won stake's chips fade out and back as the sweep marks them.
    property bool fades: false

    readonly property real progress: place.stake <= 0 ? 0 : place.won ? place.table.screen.sweep.progress
                                   : losersFly ? place.table.screen.sweep.lostProgress : 0
    readonly property bool flying: progress > 0
    readonly property Item target: place.won ? place.table.winTarget : place.table.loseTarget
    readonly property point from: flying ? mapToItem(place.table, 0, 0) : Qt.point(0, 0)
    readonly property point to: flying ? target.mapToItem(place.table, (target.width - size) / 2, (target.height - size) / 2) : from

    width: size
    height: size

    Loader {
        objectName: active ? "chips:" + chips.place.label : ""
        parent: chips.flying ? chips.place.table : chips
        x: chips.from.x + (chips.to.x - chips.from.x) * chips.progress
        y: chips.from.y + (chips.to.y - chips.from.y) * chips.progress
        active: chips.place.stake > 0
        visible: chips.visible && (chips.progress < 1 || chips.restsAtTarget)
        opacity: chips.fades && chips.place.won ? chips.place.table.screen.sweep.fade : 1

        sourceComponent: ChipStack {
            objectName: "chipOn:" + chips.place.label
            size: chips.size
            amount: chips.place.stake
            text: chips.place.table.boardChipLabel(amount)
            color: Theme.chipColor(chips.chip)
            tint: chips.place.tint
            removable: chips.place.marksRemovable

            Glow {
                z: -1
                anchors.centerIn: parent
                width: chips.size * 2
                height: width
                visible: chips.place.lit
            }
        }
    }
}
