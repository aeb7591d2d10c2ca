import QtQuick

// Holds a 3D view that is drawn at three quarters of its size and stretched to fill. The software renderer spends
// nearly all of such a frame shading pixels, so this takes about a quarter off it; the edges stay smooth.
Prepared {
    id: holder

    readonly property real detail: 0.75
    default property alias content: inner.data

    Item {
        id: inner
        width: holder.width * holder.detail
        height: holder.height * holder.detail
        scale: 1 / holder.detail
        transformOrigin: Item.TopLeft
    }
}
