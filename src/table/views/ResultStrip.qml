import QtQuick
import Vesk.Ui

// The latest draws in a row, the newest first. The delegate gets `index` and `modelData`.
Well {
    id: strip

    property alias model: entries.model
    property alias delegate: entries.delegate
    property alias spacing: row.spacing

    objectName: "strip"
    color: Qt.alpha(Theme.well, 0.8)
    border.color: Theme.edge

    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Repeater { id: entries }
    }
    Caption {
        anchors.centerIn: parent
        visible: entries.count === 0
        text: "Results appear here"
    }
}
