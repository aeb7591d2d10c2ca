import QtQuick
import Vesk.Ui
import Vesk.Table

// A spot of the felt or the racetrack, by its entry in FeltLayout. It shows its chips and nothing else.
BetSpot {
    id: place

    required property var modelData
    property real chipSize: 36
    readonly property bool pointedAt: hover.hovered || pressed

    spot: modelData.spot
    label: modelData.label
    hasSecondary: true

    HoverHandler { id: hover }
    SweptChips {
        anchors.centerIn: parent
        // Beside the name, in a box that has room for both.
        anchors.horizontalCenterOffset: place.width > 4.5 * size ? place.width * 0.3 : 0
        size: place.chipSize
        chip: place.stake > 0 ? Array.from(place.table.screen.chips.values).filter(value => place.stake % value === 0).pop() ?? 1 : 1
    }
}
