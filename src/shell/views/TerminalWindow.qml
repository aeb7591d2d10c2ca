import QtQuick
import Vesk.Ui
import Vesk.Shell

// The one window. Screens are laid out on a stage of at least 1280 by 720, which is scaled to fit
// and grows in whichever direction the window has room.
Window {
    id: window

    required property QtObject screens
    readonly property alias stage: stage
    // Each screen is drawn into a picture of its own, at the window's pixels, and the picture onto the
    // window. The renderer that draws a picture keeps what it drew with for reuse, buffers that only
    // ever grow; it goes with its screen, and is renewed at each round's clear (Screens::renewRenderer).
    // The window's own renderer would keep them to the end.
    // A screen whose 3D scene has the window drawn anew in every frame is drawn straight into the window:
    // there its picture would cost one more pass over the whole window in each frame.
    readonly property Component screenHolder: Component {
        FocusScope {
            anchors.fill: parent
            focus: true
            layer.enabled: !(children[0]?.drawnInPlace ?? false)
            layer.textureSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
            layer.smooth: Theme.pixelScale !== 1
        }
    }
    readonly property real zoom: Math.min(width / 1280, height / 720)

    width: 1280
    height: 720
    minimumWidth: 640
    minimumHeight: 360
    title: "Vesk"
    color: "black"

    Binding {
        target: Theme
        property: "pixelScale"
        value: window.zoom * window.Screen.devicePixelRatio
    }
    Binding {
        target: Theme
        property: "rehearsing"
        value: window.screens.rehearsing
    }

    Item {
        width: Math.round(window.width / window.zoom)
        height: Math.round(window.height / window.zoom)
        scale: window.zoom
        transformOrigin: Item.TopLeft

        FocusScope {
            id: stage
            anchors.fill: parent
            focus: true
        }
        // Across the top, as high as two hundredths of the window in its own pixels.
        Label {
            objectName: "frameRate"
            width: parent.width
            height: size
            size: Math.floor(window.height * 2 / 100) / window.zoom
            color: "white"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            leftPadding: 4
            rightPadding: 4
            text: Terminal.frameRate

            // Whatever the screen shows beneath, the figures stay readable.
            Rectangle {
                z: -1
                width: parent.contentWidth + parent.leftPadding + parent.rightPadding
                height: parent.height
                radius: 3
                color: Qt.rgba(0, 0, 0, 0.6)
            }
        }
        VirtualKeybourdScript {}
        LoadingCover { screens: window.screens; stage: stage }
        Messages {}
    }
}
