import QtQuick
import Vesk.Ui

// Covers the cells while they take no stakes. It clears during the show, so that the winners shine.
Rectangle {
    id: mask

    required property QtObject screen

    objectName: "mask"
    visible: !screen.controls.betting
    radius: 16
    color: screen.showing ? "transparent" : "#60000000"

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }
    Panel {
        anchors.centerIn: parent
        width: 260
        height: 56
        radius: 28
        visible: !mask.screen.showing
        border.color: Theme.brass

        Numeral {
            anchors.fill: parent
            text: mask.screen.autoPlay.running ? "Auto play" : "No more bets"
            size: 34
            color: Theme.brassLight
        }
    }
}
