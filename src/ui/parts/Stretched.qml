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
    // The band of the window that the bars leave free, in the holder's own coordinates, all of which a holder
    // over its ground must draw: a holder that is moved or made smaller leaves some of it beyond its edges.
    // What the filter leaves of it, where the view shows nothing, is drawn straight from the ground: one sample
    // a pixel where the filter takes five.
    property real coveredTop: 0
    property real coveredBottom: height
    property real coveredLeft: 0
    property real coveredRight: width
    // An upright ellipse, given by the rectangle around it, within which the view's picture is opaque: while the
    // holder is shown whole, the filter draws there, a few pixels in from its edge, from the picture alone,
    // without reading the ground.
    property rect opaqueEllipse: Qt.rect(0, 0, 0, 0)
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

    // The view's picture, which the filter shows.
    readonly property Item picture: smoothsEdges ? inner.children[0] ?? null : null
    readonly property real grounded: smoothsEdges && coversGround && ground !== null ? 1 : 0
    // How far the view is shown over the ground that the filter draws.
    readonly property real fade: grounded ? preparedOpacity : 1
    // The covered band in whole pixels.
    readonly property rect band: {
        const left = Math.floor(coveredLeft), top = Math.floor(coveredTop)
        return Qt.rect(left, top, Math.ceil(coveredRight) - left, Math.ceil(coveredBottom) - top)
    }
    // What the filter draws, in whole pixels, within the holder and the band.
    readonly property rect filtered: {
        const left = Math.max(0, band.x, Math.floor(drawnLeft)), top = Math.max(0, band.y, Math.floor(drawnTop))
        const right = Math.min(width, band.x + band.width, Math.ceil(drawnRight))
        const bottom = Math.min(height, band.y + band.height, Math.ceil(drawnBottom))
        return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top))
    }
    // The ellipse drawn from the picture alone: `opaqueEllipse` made smaller about its middle, so that what the
    // filter reads around each of its pixels, at most three pixels away, lies within the whole one.
    readonly property rect opaqueInside: {
        const margin = 4
        const shorter = Math.min(opaqueEllipse.width, opaqueEllipse.height) / 2
        if (opacity < 1 || fade < 1 || shorter <= margin)
            return Qt.rect(0, 0, 0, 0)
        const kept = 1 - margin / shorter
        return Qt.rect(opaqueEllipse.x + opaqueEllipse.width * (1 - kept) / 2,
                       opaqueEllipse.y + opaqueEllipse.height * (1 - kept) / 2, opaqueEllipse.width * kept,
                       opaqueEllipse.height * kept)
    }
    // Where the holder lies on the ground, in the ground's coordinates. It is found again as the holder comes
    // to cover its ground, as the sizes change and as the holder moves or scales; the items that hold it stand
    // still.
    readonly property rect groundArea: {
        // Read here so that the binding follows the holder's place and scale, which mapToItem() does not tell it.
        const placed = x + y + scale
        if (grounded === 0 || ground.width <= 0 || ground.height <= 0 || width <= 0 || height <= 0
                || !isFinite(placed) || scale <= 0)
            return Qt.rect(0, 0, 0, 0)
        const corner = mapToItem(ground, 0, 0)
        const far = mapToItem(ground, width, height)
        return Qt.rect(corner.x / ground.width, corner.y / ground.height, (far.x - corner.x) / ground.width,
                       (far.y - corner.y) / ground.height)
    }

    // What the filter leaves of the band, drawn from the ground, laid out by ground.vert over the holder. Also
    // under the loading cover, so that its pass is made before the show that first needs it.
    ShaderEffect {
        readonly property Item source: holder.ground
        readonly property rect area: holder.groundArea
        readonly property size extent: Qt.size(holder.width, holder.height)
        readonly property rect band: holder.band
        readonly property rect filtered: holder.filtered

        width: holder.width
        height: holder.height
        visible: source !== null && holder.picture !== null && (holder.grounded > 0 || Theme.rehearsing)
        blending: false
        mesh: GridMesh { resolution: Qt.size(1, 7) }
        vertexShader: "qrc:/qt/qml/Vesk/Ui/shaders/ground.vert.qsb"
        fragmentShader: "qrc:/qt/qml/Vesk/Ui/shaders/ground.frag.qsb"
    }
    // Shows the view's picture through the filter, laid out by edges.vert over the holder, which it covers: as
    // the view moves, only the numbers of its pass change, not its corners, whose moves cost the main thread
    // more with every pass.
    component Filter: ShaderEffect {
        id: filter

        required property real ring
        readonly property Item source: holder.picture
        readonly property size reach: source ? Qt.size(0.87 / source.width, 0.87 / source.height) : Qt.size(0, 0)
        readonly property real upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL ? 1 : 0
        // The holder's place in the picture. The view may cover a part of the holder alone.
        readonly property rect sourceArea: {
            if (!source || source.width <= 0 || source.height <= 0)
                return Qt.rect(0, 0, 1, 1)
            const across = source.width / holder.detail, down = source.height / holder.detail
            return Qt.rect(-source.x / holder.detail / across, -source.y / holder.detail / down,
                           holder.width / across, holder.height / down)
        }
        readonly property real grounded: holder.grounded
        readonly property real fade: holder.fade
        // Without a ground, the picture stands in for it and is not read.
        readonly property Item ground: holder.ground ?? source
        readonly property rect groundArea: holder.groundArea
        readonly property size extent: Qt.size(holder.width, holder.height)
        readonly property rect filtered: holder.filtered
        readonly property rect opaque: holder.opaqueInside
        readonly property real slabs: 8

        width: holder.width
        height: holder.height
        visible: source !== null
        // A column of quads: for the rectangles, or for what lies around them, with the ladder's jumps.
        mesh: GridMesh { resolution: Qt.size(1, filter.ring ? filter.slabs * 4 + 5 : filter.slabs * 2 - 1) }
        vertexShader: "qrc:/qt/qml/Vesk/Ui/shaders/edges.vert.qsb"
    }

    // Blending stays on over a ground too: a change of it had the software renderer compile the pass anew,
    // in the show's frame that it came in.
    Filter {
        ring: 1
        fragmentShader: "qrc:/qt/qml/Vesk/Ui/shaders/edges.frag.qsb"
    }
    // Its pass, too, is made under the loading cover, where the holder is shown whole. It draws opaque, and
    // blends all the same: drawn without blending, it had every frame at the table cost a tenth more.
    Filter {
        ring: 0
        fragmentShader: "qrc:/qt/qml/Vesk/Ui/shaders/opaque_edges.frag.qsb"
    }
}
