import QtQuick
import Vesk.Ui

// A panel that unrolls by 20 pixels a frame. Its toggle should take no press while it is `moving`.
Item {
    id: drop

    property bool open: false
    property real fullHeight: 300
    readonly property bool moving: unroll.running
    default property alias content: panel.data

    height: open ? fullHeight : 0
    visible: height > 0
    clip: moving

    Behavior on height {
        NumberAnimation {
            id: unroll
            duration: drop.fullHeight / 20 * 1000 / 30
        }
    }

    Panel {
        id: panel
        width: drop.width
        height: drop.fullHeight

        MouseArea { anchors.fill: parent }
    }
}
