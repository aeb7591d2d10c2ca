import QtQuick
import Vesk.Ui
import Vesk.Shell

TileArt {
    tint: "#2c6a22"

    Image {
        anchors.fill: parent
        source: "racehorse.svg"
        sourceSize.width: 440 * Theme.pixelScale
    }
}
