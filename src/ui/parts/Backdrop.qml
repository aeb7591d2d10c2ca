import QtQuick
import Vesk.Ui

// The ground of a screen: cloth under a pool of light.
Art {
    property color color: Theme.brand.felt
    // "felt", "rays" or "lattice".
    property string pattern: Theme.brand.pattern
    // Where the light falls, from -1 at the left edge to 1 at the right.
    property real focusAt: 0

    width: parent.width
    height: parent.height
    painter: "backdrop"
    args: ({ color: String(color), pattern: pattern, focus: focusAt })
    smooth: false
    cache: false

    onColorChanged: Theme.tint = color
    Component.onCompleted: Theme.tint = color
}
