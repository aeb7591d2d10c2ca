import QtQuick
import Vesk.Ui

// The outline on the felt where a card will lie.
Rectangle {
    width: Math.round(height * 0.69)
    radius: height * 0.06
    color: "#1c000000"
    border.color: Qt.alpha(Theme.brassLight, 0.35)
    border.width: 1.5

    Art {
        anchors.centerIn: parent
        width: height
        height: parent.height * 0.26
        opacity: 0.16
        painter: "suit"
        args: ({ suit: 3, color: String(Theme.brassLight) })
    }
}
