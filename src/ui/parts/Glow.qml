import QtQuick
import Vesk.Ui

// A soft patch of light, or in black a shadow.
Art {
    property color color: Theme.brassLight

    painter: "glow"
    args: ({ color: String(color) })
    sharpness: 0.5
}
