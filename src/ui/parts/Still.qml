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
    default property alias content: content.data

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
            x: -still.margin
            y: -still.margin
            width: still.width + 2 * still.margin
            height: still.height + 2 * still.margin
            sourceItem: content
            hideSource: true
            sourceRect: Qt.rect(x, y, width, height)
            textureSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
            smooth: Theme.pixelScale !== 1
        }
    }
}
