import QtQuick
import Vesk.Ui

// The day's draws, the newest first, to be scrolled through.
Well {
    property alias model: entries.model
    property alias delegate: entries.delegate

    objectName: "strip"
    color: Qt.alpha(Theme.well, 0.8)
    border.color: Theme.edge

    ListView {
        id: entries
        anchors.fill: parent
        anchors.margins: 5
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: 5
        clip: true
    }
    Caption {
        anchors.centerIn: parent
        visible: entries.count === 0
        text: "Results appear here"
    }
}
