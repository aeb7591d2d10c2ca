import QtQuick
import Vesk.Roulette

// The felt of a 3D table, which also takes a dragged rectangle.
Felt {
    id: cloth

    property bool takesDrags: true
    readonly property int hoveredTupple: pointed?.modelData.numbers.length ?? 0

    pockets: table.screen.pockets
    trophies: table.screen.trophy < 0 ? [] : [table.screen.trophy]

    DragBetting {
        z: 4
        enabled: cloth.takesDrags
        felt: cloth
    }
}
