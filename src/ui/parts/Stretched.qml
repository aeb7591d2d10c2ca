import QtQuick

// Holds a 3D view that is drawn at three quarters of its size, or `detail`, and stretched to fill. The software
// renderer spends much of such a frame shading pixels, so this takes about a quarter off it.
Prepared {
    id: holder

    // The share of the window's pixels, in each direction, at which the view is drawn.
    property real detail: 0.75
    // Shows the view's picture through a filter that softens the steps along its edges as it stretches it:
    // antialiasing that needs no picture and no pass of its own, where supersampling drew the view at 1.2 times
    // its size and then shrank it in one more pass.
    property bool smoothsEdges: false
    // The picture under the view, such as the screen's ground, which the filter then draws in the same pass: the
    // holder is opaque, and what lies under it need not be drawn. It must cover the holder.
    property Item ground: null
    default property alias content: inner.data

    // With the filter, the view's own drawing is clipped away; it still paints the picture that the filter shows.
    Item {
        width: holder.smoothsEdges ? 0 : holder.width
        height: holder.smoothsEdges ? 0 : holder.height
        clip: holder.smoothsEdges

        Item {
            id: inner
            width: holder.width * holder.detail
            height: holder.height * holder.detail
            scale: 1 / holder.detail
            transformOrigin: Item.TopLeft
        }
    }
    ShaderEffect {
        readonly property Item source: holder.smoothsEdges ? inner.children[0] ?? null : null
        readonly property size reach: Qt.size(0.75 / inner.width, 0.75 / inner.height)
        readonly property real upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL ? 1 : 0
        readonly property real grounded: holder.smoothsEdges && holder.ground !== null ? 1 : 0
        // Without a ground, the picture stands in for it and is not read.
        readonly property Item ground: grounded ? holder.ground : source
        // Where the holder lies on the ground, in the ground's coordinates. It is found again as the sizes change;
        // a holder that has a ground stands still.
        readonly property rect groundArea: {
            if (!grounded || ground.width <= 0 || ground.height <= 0)
                return Qt.rect(0, 0, 1, 1)
            const corner = holder.mapToItem(ground, 0, 0)
            return Qt.rect(corner.x / ground.width, corner.y / ground.height, holder.width / ground.width,
                           holder.height / ground.height)
        }

        // Blending stays on over a ground too: a change of it had the software renderer compile the pass anew,
        // in the show's frame that it came in.
        anchors.fill: parent
        visible: source !== null
        fragmentShader: "qrc:/qt/qml/Vesk/Ui/shaders/edges.frag.qsb"
    }
}
