import QtQuick
import Vesk.Ui
import Vesk.Table

// A spot of the felt or the racetrack, by its entry in FeltLayout. It shows its chips and nothing else.
BetSpot {
    id: place

    required property var modelData
    property real chipSize: 36
    // "right" or "below" in a box whose name should stay readable beside the chip.
    property string chipSide: ""
    readonly property bool pointedAt: hover.enabled && hover.hovered || pressed

    spot: modelData.spot
    label: modelData.label
    hasSecondary: true

    HoverHandler {
        id: hover
        enabled: place.table.spotsFollowPointer ?? true
    }
    SweptChips {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: place.chipSide === "right" ? place.width / 2 - size / 2 - 6 : 0
        anchors.verticalCenterOffset: place.chipSide === "below" ? place.height / 2 - size / 2 - 4 : 0
        size: place.chipSize
        chip: place.table.screen.chips.faceOf(place.stake)
    }
}
