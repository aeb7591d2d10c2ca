import QtQuick
import Vesk.Ui

Art {
    property int face: 1
    property real size: 40
    property color color: Theme.ivory

    width: size
    height: size
    painter: "die"
    args: ({ face: face, color: String(color) })
}
