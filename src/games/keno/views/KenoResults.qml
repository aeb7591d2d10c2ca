import QtQuick
import Vesk.Ui
import Vesk.Keno

// The draws of this visit's tickets.
Item {
    id: page

    required property QtObject screen
    // The draws of a chosen day, each {time, balls}; null for those of this visit's tickets.
    readonly property var sheet: screen.sheet

    signal dateWanted()

    ListView {
        id: list
        anchors.fill: parent
        anchors.bottomMargin: 58
        readonly property bool scrolls: contentHeight > height

        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: page.sheet ?? page.screen.OpenResult()

        delegate: Well {
            id: line

            required property int index
            required property var modelData
            readonly property string text: modelData.time + " " + modelData.balls.join("-")

            objectName: "draw:" + index
            width: list.width - (list.scrolls ? 12 : 0)
            height: 58

            Numeral { width: 110; height: parent.height; text: line.modelData.time; color: Theme.brassLight }
            Row {
                x: 116
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Repeater {
                    model: line.modelData.balls

                    KenoBall {
                        required property int modelData

                        size: Math.min(48, (line.width - 124 - 19 * 4) / 20)
                        number: modelData
                    }
                }
            }
        }
    }
    Rectangle {
        x: list.width - width
        y: list.y + list.visibleArea.yPosition * list.height
        width: 4
        height: list.visibleArea.heightRatio * list.height
        radius: 2
        color: Theme.brass
        visible: list.scrolls
    }
    Label {
        objectName: "drawsNote"
        anchors.centerIn: list
        visible: list.count === 0
        text: page.screen.sheetComing ? "The draws of that day are on their way."
              : page.sheet ? "No draws were made on this day." : "The draws of your tickets will be listed here."
        size: 20
        color: Theme.muted
    }
    Row {
        anchors.bottom: parent.bottom
        height: 48
        spacing: 12
        visible: !!page.sheet

        Button {
            objectName: "ownDraws"
            icon: "previous"
            text: "Your tickets"
            onClicked: page.screen.showOwnDraws()
        }
        Caption { height: 48; text: "Draws of"; color: Theme.brassLight }
        Numeral { objectName: "date"; height: 48; size: 30; text: page.screen.sheetDate }
    }
    Button {
        objectName: "resultSheet"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        icon: "report"
        text: "Result sheet"
        onClicked: page.dateWanted()
    }
}
