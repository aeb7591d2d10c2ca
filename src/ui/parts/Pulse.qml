import QtQuick
import Vesk.Ui

// A brass halo that keeps drawing the eye to its parent.
Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: 18
    color: "transparent"
    border.color: Theme.brassLight
    border.width: 2

    NumberAnimation on opacity {
        running: visible
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        easing.type: Easing.InBounce
    }
}
