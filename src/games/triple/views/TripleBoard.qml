import QtQuick
import Vesk.Ui
import Vesk.Table

// One of the three sliding boards: 0 the singles, 1 the doubles, 2 the triples.
Panel {
    id: panel

    required property Item table
    required property int board
    readonly property QtObject screen: table.screen
    readonly property var info: screen.boards[board]
    readonly property color tint: table.boardColors[board]
    readonly property int pane: board === 2 ? screen.paneSelected : 0
    readonly property real position: screen.panels.positions[board]
    readonly property bool covered: board > 0 && screen.panels.positions[board - 1] === 1

    x: (1 - position) * width
    width: parent.width
    height: parent.height
    visible: position > 0 && !covered
    upper: Qt.darker(tint, 3.2)
    lower: Qt.darker(tint, 6)
    border.color: Theme.brass

    MouseArea { anchors.fill: parent }

    Numeral {
        x: 20
        y: 12
        height: 48
        visible: panel.board < 2
        text: panel.board === 0 ? "Single: the last digit" : "Double: the last two digits"
        size: 32
        color: Theme.brassLight
    }
    Row {
        x: 17
        y: 12
        spacing: 4

        Repeater {
            model: panel.board === 2 ? 10 : 0

            Button {
                required property int index

                objectName: "board:" + text
                width: 56
                text: index + "00"
                display: true
                size: 24
                selected: panel.pane === index * 100
                onClicked: panel.screen.selectPane(index * 100)
            }
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68
        sourceComponent: panel.board === 0 ? digits : hundred
    }
    Component {
        id: digits

        Grid {
            columns: 5
            spacing: 10
            topPadding: 4

            Repeater {
                model: 10

                DigitSpot {
                    required property int index

                    width: 110
                    height: 196
                    table: panel.table
                    spot: panel.info.first + index
                    label: index
                    color: index % 2 ? Qt.darker(panel.tint, 1.35) : panel.tint
                }
            }
        }
    }
    Component {
        id: hundred

        NumberGrid {
            table: panel.table
            firstSpot: panel.info.first + panel.pane
            firstNumber: panel.pane
            digits: panel.board + 1
            cellHeight: 37.5
            colors: [Qt.darker(panel.tint, 1.35), Qt.darker(panel.tint, 2.1)]
            onLinePressed: (first, step) => panel.screen.pressLine(first, step)
        }
    }

    Label {
        x: 20
        anchors.verticalCenter: footer.verticalCenter
        text: panel.info.limits
        size: 14
        color: Theme.muted
    }
    Row {
        id: footer
        anchors.right: parent.right
        anchors.rightMargin: 17
        y: parent.height - 60
        spacing: 6

        Caption {
            height: 48
            visible: panel.board > 0
            rightPadding: 2
            horizontalAlignment: Text.AlignRight
            text: "Lucky\npick"
        }
        Repeater {
            model: [[], [5, 10, 25, 50], [5, 10, 50, 100]][panel.board]

            Button {
                required property int modelData

                objectName: "luckyPick:" + modelData
                width: 52
                text: modelData
                display: true
                size: 24
                sound: ""
                onClicked: panel.screen.luckyPick(panel.board, modelData)
            }
        }
        Button {
            objectName: "clearBoard"
            icon: "clear"
            enabled: panel.screen.controls.betting
            onClicked: panel.screen.clearOneBoard(panel.board)
        }
    }
}
