import QtQuick
import Vesk.Ui
import Vesk.Table

// A spot of a CardTable, which is known by the name that the table gives it.
FeltSpot {
    id: box

    label: table.screen.spotNames[spot]

    Rectangle {
        anchors.fill: parent
        radius: box.radius
        color: "#18ffffff"
        opacity: !box.lit && (box.stake > 0 || hover.hovered && box.table.screen.controls.betting) ? 1 : 0
        visible: !!box.table.highlightsSpots
        border.color: Theme.brassLight
        border.width: 2.5

        HoverHandler { id: hover }
    }
}
