import QtQuick
import Vesk.Ui
import Vesk.Table

// A box printed on the felt of a ChipTable. Its children are the print; the stake lies over them.
BetSpot {
    id: box

    property color color: "#30000000"
    property real radius: 10
    property real chipSize: 44
    // The middle of the stake.
    property point chipAt: Qt.point(width / 2, height / 2)
    default property alias printed: face.data
    readonly property alias chips: stakeChips

    hasSecondary: true

    Rectangle {
        id: face
        anchors.fill: parent
        radius: box.radius
        border.color: box.lit ? "#fff799" : Qt.alpha(Theme.brassLight, 0.6)
        border.width: box.lit ? 4 : 1.5
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(box.color, box.lit ? "#90ffd84a" : box.pressed ? "#48ffffff" : "#12ffffff") }
            GradientStop { position: 1; color: Qt.tint(box.color, box.lit ? "#40ffb400" : "#30000000") }
        }
    }
    SweptChips {
        id: stakeChips
        x: box.chipAt.x - size / 2
        y: box.chipAt.y - size / 2
        size: box.chipSize
        chip: box.table.screen.chips.faceOf(box.stake)
    }
}
