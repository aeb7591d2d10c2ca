import QtQuick
import Vesk.Ui

// A picture by one of the painters in art/. Give it a size; colours go into `args` as texts.
Image {
    required property string painter
    property var args: ({})
    // Above 1 for a picture that is shown enlarged.
    property real sharpness: 1

    sourceSize.width: Math.round(width * Theme.pixelScale * sharpness)
    sourceSize.height: Math.round(height * Theme.pixelScale * sharpness)
    source: width > 0 && height > 0 ? `image://art/${painter}/${encodeURIComponent(JSON.stringify(args))}` : ""
}
