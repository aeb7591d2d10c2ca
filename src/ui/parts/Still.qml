import QtQuick
import Vesk.Ui

// Holds what seldom changes, such as a board of a hundred cells. The software renderer paints the whole
// window in every frame; here it paints the children once into a picture and then shows only that,
// until one of them changes. Its children may stand out of its bounds by `margin`, no further.
Item {
    id: still

    // Off while the picture would be shown enlarged, which would blur it.
    property bool still: true
    property real margin: 4
    // How far it is shown. One that is not shown may yet have its picture painted anew as what it holds
    // changes, with `keptPainted`, so that the picture is ready in the frame in which it comes back: it is then
    // drawn one pixel small and all but clear. Drawn whole and faint for that, it cost the renderer a pass over
    // its whole area in every frame.
    property real shown: 1
    property bool keptPainted: false
    readonly property bool unseen: shown <= 0
    default property alias content: content.data

    opacity: unseen ? 0.002 : shown
    visible: !unseen || keptPainted && still

    // The renderer that paints the picture keeps every buffer that it painted with, for as long as the
    // picture lives; the screen has it made anew at each round's clear (Screens::renewRenderer), and what
    // the old one kept goes with it.
    function renewPicture() {
        picture.active = false
        picture.active = Qt.binding(() => still.still)
    }

    Item {
        id: content
        width: still.width
        height: still.height
    }
    Loader {
        id: picture
        active: still.still
        sourceComponent: ShaderEffectSource {
            readonly property size whole: Qt.size(still.width + 2 * still.margin, still.height + 2 * still.margin)

            x: -still.margin
            y: -still.margin
            width: still.unseen ? 1 : whole.width
            height: still.unseen ? 1 : whole.height
            sourceItem: content
            hideSource: true
            sourceRect: Qt.rect(x, y, whole.width, whole.height)
            textureSize: Qt.size(Math.ceil(whole.width * Theme.pixelScale), Math.ceil(whole.height * Theme.pixelScale))
            smooth: Theme.pixelScale !== 1
        }
    }
}
