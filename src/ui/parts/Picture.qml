import QtQuick
import Vesk.Ui

// A drawing from a file, as sharp as it is shown. Give it a size, and a `source` through Qt.resolvedUrl.
Image {
    sourceSize: Qt.size(width * Theme.pixelScale, height * Theme.pixelScale)
}
