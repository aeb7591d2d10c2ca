import QtQuick
import Vesk.Ui

// Brings a board into view, and shows what lies on it and what it has won.
Panel {
    id: toggle

    required property Item table
    required property int board
    readonly property QtObject screen: table.screen
    readonly property bool open: screen.panels.openBoard === board
    readonly property string text: screen.boards[board].name
    readonly property color tint: table.boardColors[board]

    objectName: "board:" + text.toLowerCase()
    width: 124
    height: 178
    enabled: screen.panels.switchable
    scale: area.containsPress ? 0.96 : 1
    upper: open ? Qt.lighter(tint, 1.1) : Qt.darker(tint, 1.9)
    lower: Qt.darker(tint, open ? 1.9 : 4.5)
    border.color: open ? Theme.brassLight : Theme.edge
    border.width: open ? 3 : 1.5

    Numeral {
        y: 10
        width: parent.width
        text: toggle.text
        size: 34
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        spacing: 4

        // Which of the three digits the board is about.
        Repeater {
            model: 3

            Sphere {
                required property int index

                size: 24
                color: index >= 2 - toggle.board ? Theme.brass : "#2a2730"
            }
        }
    }
    Column {
        x: 8
        y: 98
        spacing: 5

        Amount {
            name: "play:" + toggle.text.toLowerCase()
            text: "PLAY:" + toggle.screen.boardTotals[toggle.board]
            color: toggle.screen.boardTotals[toggle.board] > 0 ? "#f1cd6e" : Theme.well
        }
        Amount {
            name: "win:" + toggle.text.toLowerCase()
            text: "WIN:" + toggle.screen.boardWins[toggle.board]
            color: toggle.screen.boardWins[toggle.board] > 0 ? "#5df09a" : Theme.well
        }
    }
    // The board changes with the click, but its slide is timed from the moment the pointer went down.
    PressArea {
        id: area
        onPressedChanged: if (pressed) toggle.screen.panels.pointerDown()
        onPrimary: toggle.screen.panels.ButtonClick(toggle.board)
    }

    component Amount: Well {
        property alias name: figure.objectName
        property alias text: figure.text

        id: plate
        width: 108
        height: 33

        Numeral {
            id: figure
            anchors.fill: parent
            anchors.margins: 4
            size: 23
            color: plate.color.hslLightness > 0.5 ? Theme.ink : Theme.muted
        }
    }
}
