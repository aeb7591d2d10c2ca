import QtQuick
import Vesk.Ui

// A panel that unrolls by 20 pixels a frame, up to `maskHeight`. Its toggle should take no press while
// it is `moving`.
Item {
    id: drop

    property alias open: unroll.open
    property real fullHeight: 300
    // Where the unrolling stops, which may lie below the panel's own foot.
    property alias maskHeight: unroll.fullHeight
    readonly property alias moving: unroll.moving
    default property alias content: panel.data

    height: Math.max(0, unroll.height)
    visible: unroll.shown && height > 0
    clip: moving

    Unroll {
        id: unroll
        fullHeight: drop.fullHeight
    }
    Panel {
        id: panel
        width: drop.width
        height: drop.fullHeight

        MouseArea { anchors.fill: parent }
    }
}
