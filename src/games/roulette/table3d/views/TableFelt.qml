import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The felt of a 3D table, which also takes a dragged rectangle.
Felt {
    id: cloth

    property bool takesDrags: true
    readonly property int hoveredTupple: pointed?.modelData.numbers.length ?? 0

    pockets: table.screen.pockets
    // Under the loading cover a trophy stands on 0, so that the first draw's trophy finds its picture's
    // kind of file known and its picture made.
    trophies: Theme.rehearsing ? [0] : table.screen.trophy < 0 ? [] : [table.screen.trophy]

    DragBetting {
        z: 4
        enabled: cloth.takesDrags
        felt: cloth
    }
}
