import QtQuick
import Vesk.Ui

// All of the day's draws, the newest first, to be scrolled through. The delegate gets `index` and `modelData`.
Well {
    property alias model: entries.model
    property alias delegate: entries.delegate
    property alias orientation: entries.orientation
    property alias spacing: entries.spacing
    property real padding: 5

    objectName: "strip"
    color: Qt.alpha(Theme.well, 0.8)
    border.color: Theme.edge

    ListView {
        id: entries
        anchors.fill: parent
        anchors.margins: parent.padding
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: 5
        clip: true
    }
    StripEnds {
        view: entries
        horizontal: entries.orientation === ListView.Horizontal
    }
    Caption {
        anchors.centerIn: parent
        visible: entries.count === 0
        text: "Results appear here"
    }
}
