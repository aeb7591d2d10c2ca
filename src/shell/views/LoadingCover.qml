import QtQuick
import Vesk.Ui

// Keeps presses from a screen that is being replaced, and shows how far the next one has come.
Rectangle {
    id: cover

    required property QtObject screens

    objectName: "Loader"
    anchors.fill: parent
    visible: screens.loading
    color: "#c0000000"

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }
    Wordmark {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: track.top
        anchors.bottomMargin: 24
        size: 64
    }
    Well {
        id: track
        anchors.centerIn: parent
        width: 360
        height: 12
        border.color: Theme.edge

        Rectangle {
            width: parent.width * cover.screens.progress
            height: parent.height
            radius: 6
            color: Theme.brass
        }
    }
}
