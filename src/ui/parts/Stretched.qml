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
    // The picture under the view, such as the screen's ground, which the filter draws under the view in the
    // same pass while `coversGround`: the holder then is opaque, fades over the ground in the filter too, and
    // what lies under it need not be drawn. It must cover the holder. It is given also while the holder does
    // not cover it, so that the pass draws from the same pictures all the time: the software renderer
    // compiles a pass anew for other pictures, in the frame in which they come.
    property Item ground: null
    property bool coversGround: false
    // The part of the holder that the filter draws: what lies around it is covered, such as by the bars, or
    // empty, and drawing it would be lost work.
    property real drawnTop: 0
    property real drawnBottom: height
    property real drawnLeft: 0
    property real drawnRight: width
    default property alias content: inner.data

    opacity: smoothsEdges && coversGround ? 1 : preparedOpacity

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
        id: filter

        readonly property Item source: holder.smoothsEdges ? inner.children[0] ?? null : null
        readonly property size reach: Qt.size(0.87 / inner.width, 0.87 / inner.height)
        readonly property real upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL ? 1 : 0
        // The part of the picture that it draws.
        readonly property rect sourceArea: holder.width > 0 && holder.height > 0
                                           ? Qt.rect(x / holder.width, y / holder.height, width / holder.width,
                                                     height / holder.height)
                                           : Qt.rect(0, 0, 1, 1)
        readonly property real grounded: holder.smoothsEdges && holder.coversGround && holder.ground !== null ? 1 : 0
        // How far the view is shown over the ground that the filter draws.
        readonly property real fade: grounded ? holder.preparedOpacity : 1
        // Without a ground, the picture stands in for it and is not read.
        readonly property Item ground: holder.ground ?? source
        // Where the band lies on the ground, in the ground's coordinates. It is found again as the sizes change;
        // a holder that covers its ground stands still.
        readonly property rect groundArea: {
            if (!grounded || ground.width <= 0 || ground.height <= 0)
                return Qt.rect(0, 0, 1, 1)
            const corner = filter.mapToItem(ground, 0, 0)
            return Qt.rect(corner.x / ground.width, corner.y / ground.height, width / ground.width,
                           height / ground.height)
        }

        // Blending stays on over a ground too: a change of it had the software renderer compile the pass anew,
        // in the show's frame that it came in.
        x: Math.max(0, Math.floor(holder.drawnLeft))
        y: Math.max(0, Math.floor(holder.drawnTop))
        width: Math.max(0, Math.min(parent.width, Math.ceil(holder.drawnRight)) - x)
        height: Math.max(0, Math.min(parent.height, Math.ceil(holder.drawnBottom)) - y)
        visible: source !== null
        fragmentShader: "qrc:/qt/qml/Vesk/Ui/shaders/edges.frag.qsb"
    }
}
