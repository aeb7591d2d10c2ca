import QtQuick

// Lets the player drag a rectangle over the felt that it lies on; every spot whose centre is inside gets a chip.
Item {
    id: area

    required property Item felt
    property point to
    property point from

    anchors.fill: parent

    DragHandler {
        id: drag
        // On the felt itself, so that a press reaches its spot first.
        parent: area.felt
        enabled: area.enabled
        target: null
        acceptedButtons: Qt.LeftButton
        dragThreshold: 16
        onCentroidChanged: if (active) {
            area.from = centroid.pressPosition
            area.to = centroid.position
        }
        onActiveChanged: if (!active) {
            const inside = spot => box.contains(spot.mapToItem(box, spot.width / 2, spot.height / 2))
            area.felt.table.screen.dragOver(area.felt.spotItems().filter(inside).map(spot => spot.spot))
        }
    }
    Rectangle {
        id: box
        x: Math.min(area.from.x, area.to.x)
        y: Math.min(area.from.y, area.to.y)
        width: Math.abs(area.to.x - area.from.x)
        height: Math.abs(area.to.y - area.from.y)
        visible: drag.active
        color: Qt.rgba(0.8, 0.8, 0.95, 0.15)
        border.color: Qt.rgba(0.8, 0.8, 0.95, 1)
        border.width: 2
    }
}
