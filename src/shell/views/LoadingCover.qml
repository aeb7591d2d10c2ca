import QtQuick
import Vesk.Ui

// Keeps presses, keys and the wheel from a screen that is being replaced, and shows how far the next one
// has come. It holds the focus while it stands, and gives it back to the stage.
Rectangle {
    id: cover

    required property QtObject screens
    required property Item stage

    objectName: "Loader"
    anchors.fill: parent
    visible: screens.loading
    // Over the screen before, dimmed; over the new one, while it is drawn as in its shows, whole.
    color: screens.rehearsing ? "black" : "#c0000000"

    onVisibleChanged: visible ? forceActiveFocus() : stage.forceActiveFocus()
    Keys.onPressed: event => event.accepted = true
    Keys.onReleased: event => event.accepted = true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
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
