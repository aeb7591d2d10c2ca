import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Fun

Item {
    id: root

    required property QtObject screen

    anchors.fill: parent

    component Action: Button {
        width: 80
        height: 64
        stacked: true
    }

    Backdrop {
        color: "#0f5a38"
        pattern: "felt"
    }
    Bar {
        height: 66

        Button {
            objectName: "exit"
            x: 12
            y: 8
            icon: "exit"
            onClicked: root.screen.exited()
        }
        Numeral {
            x: 72
            height: parent.height
            text: "Jackpot Board"
            size: 34
            color: Theme.brassLight
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            spacing: 10

            Readout { width: 200; caption: "Balance"; value: root.screen.balance; valueName: "Balance" }
            Readout { caption: "Stake"; value: root.screen.totalBet; valueName: "totalBet" }
        }
    }

    Grid {
        id: cells
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -34
        columns: 5
        spacing: 18

        Repeater {
            model: 10

            NumberBox {
                id: cell

                required property int index
                readonly property string text: amount > 0 ? amount : ""

                objectName: "spot:" + index
                width: 180
                height: 216
                number: index
                amount: root.screen.stakes[index]
                emptyText: ""
                down: area.containsPress

                PressArea {
                    id: area
                    hasSecondary: true
                    onPrimary: root.screen.AddBet(cell.index)
                    onSecondary: root.screen.MinusBet(cell.index)
                }
            }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: cells.y + cells.height + 22
        text: `Each number takes from ${root.screen.lowerLimit} to ${root.screen.upperLimit} points. Hold a number to take a chip off.`
        size: 18
    }

    Bar {
        atBottom: true
        height: 90

        ChipRow {
            x: 12
            y: 14
            chips: root.screen.chips
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 14
            spacing: 8

            Action { objectName: "clear"; icon: "clear"; text: "Clear"; onClicked: root.screen.Clear() }
            Action {
                objectName: "lastBet"
                icon: "repeat"
                text: "Last bet"
                enabled: root.screen.lastBetEnabled
                onClicked: root.screen.LastBet()
            }
            Action {
                objectName: "doubleUp"
                icon: "double"
                text: "Double"
                enabled: root.screen.doubleUpEnabled
                onClicked: root.screen.DoubleUp()
            }
            Button {
                objectName: "play"
                width: 184
                height: 64
                radius: 14
                text: "Play"
                primary: true
                display: true
                size: 40
                onClicked: root.screen.Play()
            }
        }
    }
}
