import QtQuick
import Vesk.Ui

// Stands at the head of a row or a column of cells, and stakes them all.
Item {
    id: line

    property alias icon: arrow.name
    property alias text: figure.text
    property alias actsOnPress: area.actsOnPress

    signal clicked()

    Well {
        anchors.fill: parent
        anchors.margins: 3
        radius: height / 2
        color: area.containsPress ? Theme.brassDark : Theme.well
        border.color: Theme.edge
    }
    Row {
        anchors.centerIn: parent
        spacing: 4

        Numeral {
            id: figure
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            color: Theme.brassLight
        }
        Icon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            size: 16
            color: Theme.brassLight
        }
    }
    PressArea {
        id: area
        onPrimary: line.clicked()
    }
}
