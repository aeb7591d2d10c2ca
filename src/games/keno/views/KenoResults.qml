import QtQuick
import Vesk.Ui
import Vesk.Keno

// The draws of this visit's tickets.
Item {
    id: page

    required property QtObject screen

    signal dateWanted()

    ListView {
        id: list
        anchors.fill: parent
        anchors.bottomMargin: 58
        clip: true
        spacing: 4
        model: page.screen.OpenResult()

        delegate: Well {
            id: line

            required property int index
            required property var modelData
            readonly property string text: modelData.time + " " + modelData.balls.join("-")

            objectName: "draw:" + index
            width: list.width
            height: 58

            Numeral { width: 110; height: parent.height; text: line.modelData.time; color: Theme.brassLight }
            Row {
                x: 116
                y: 5
                spacing: 4

                Repeater {
                    model: line.modelData.balls

                    KenoBall {
                        required property int modelData

                        number: modelData
                    }
                }
            }
        }
    }
    Label {
        anchors.centerIn: list
        visible: list.count === 0
        text: "The draws of your tickets will be listed here."
        size: 20
        color: Theme.muted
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
