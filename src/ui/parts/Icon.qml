import QtQuick
import Vesk.Ui

Art {
    property string name
    property color color: Theme.ivory
    property real size: 24

    width: name ? size : 0
    height: width
    painter: "icon"
    args: ({ name: name, color: String(color) })
}
