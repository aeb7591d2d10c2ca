import QtQuick
import Vesk.Ui

// The coming draws, the next first, each a toggle: one ticket covers the draws that are lit, or the next
// draw alone when none is. A draw that a ticket sold earlier waits for says so. It scrolls by a drag, the
// wheel or its arrows.
Panel {
    id: panel

    required property QtObject choice
    readonly property int columns: 4
    readonly property int covered: Math.max(1, choice.chosen)

    width: columns * grid.cellWidth + 24 + 56
    height: 360
    border.color: Theme.brass
    visible: choice.open

    // Takes the pointer, so that the board below neither hears its presses nor lights up under it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Numeral {
        x: 20
        y: 14
        size: 30
        text: "Draws"
    }
    Label {
        objectName: "drawsCovered"
        x: 20
        y: 54
        size: 16
        color: Theme.muted
        text: panel.choice.chosen === 0 ? "The next draw only" : panel.choice.chosen === 1 ? "1 draw chosen" : panel.choice.chosen + " draws chosen"
    }
    Column {
        anchors.right: actions.left
        anchors.rightMargin: 16
        y: 14
        spacing: 2

        Caption {
            anchors.right: parent.right
            text: "Ticket"
        }
        Numeral {
            objectName: "drawsStake"
            anchors.right: parent.right
            size: 30
            text: panel.choice.ticket
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 14
        spacing: 8

        Button {
            objectName: "drawsNone"
            text: "None"
            enabled: panel.choice.chosen > 0
            onClicked: panel.choice.chooseNone()
        }
        Button {
            objectName: "drawsClose"
            icon: "close"
            onClicked: panel.choice.closePanel()
        }
    }

    GridView {
        id: grid
        objectName: "drawList"
        x: 12
        y: 88
        width: panel.columns * cellWidth
        height: panel.height - y - 12
        cellWidth: 136
        cellHeight: 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A count, so that a toggle leaves the list where it was scrolled to.
        model: panel.choice.draws.length

        delegate: Button {
            required property int index
            readonly property var draw: panel.choice.draws[index] ?? { time: "", chosen: false }

            objectName: "draw:" + draw.time
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            text: draw.time
            display: true
            size: 26
            selected: draw.chosen
            onClicked: panel.choice.toggle(draw.time)

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                size: 11
                visible: index === 0
                color: parent.selected ? Theme.ink : Theme.brassLight
                text: "Next"
            }
            // A ticket's stub along the edge of a draw that a ticket holds.
            Rectangle {
                x: 5
                anchors.verticalCenter: parent.verticalCenter
                width: 4
                height: parent.height - 16
                radius: 2
                visible: draw.held
                color: parent.selected ? Theme.ink : Theme.brass
            }
            Caption {
                objectName: "held:" + draw.time
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                size: 11
                visible: draw.held
                color: parent.selected ? Theme.ink : Theme.brassLight
                text: "On a ticket"
            }
        }
    }
    Column {
        x: grid.x + grid.width + 4
        y: grid.y
        spacing: 8

        Button {
            objectName: "drawsUp"
            icon: "up"
            enabled: !grid.atYBeginning
            onClicked: grid.contentY = Math.max(0, grid.contentY - 3 * grid.cellHeight)
        }
        // Where the shown rows stand in the whole list.
        Rectangle {
            x: 22
            width: 4
            height: grid.height - 2 * 56
            radius: 2
            color: Theme.hairline

            Rectangle {
                width: parent.width
                radius: 2
                color: Theme.brass
                y: parent.height * grid.visibleArea.yPosition
                height: Math.max(12, parent.height * grid.visibleArea.heightRatio)
            }
        }
        Button {
            objectName: "drawsDown"
            icon: "down"
            enabled: !grid.atYEnd
            onClicked: grid.contentY = Math.min(grid.contentHeight - grid.height, grid.contentY + 3 * grid.cellHeight)
        }
    }
}
