import QtQuick
import Vesk.Ui

// Sits on the upper right corner of a stake while presses remove stakes.
Rectangle {
    x: parent.width - 13
    y: -3
    width: 16
    height: 16
    radius: 8
    color: Theme.red
    border.color: "white"

    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 2
    }
}
