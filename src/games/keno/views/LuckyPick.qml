import QtQuick
import Vesk.Ui

// The lucky pick, with the chooser of how many numbers it takes.
Row {
    id: lucky

    property string count
    // Its list of counts lies over this item, so that a press anywhere else closes it.
    required property Item surface

    signal picked(string count)

    spacing: 6
    onEnabledChanged: chooser.selected = false

    Button {
        id: chooser
        objectName: "luckyCount"
        width: 96
        height: 64
        stacked: true
        icon: "up"
        text: lucky.count || "How many"
        size: lucky.count ? 18 : 14
        onClicked: selected = !selected
    }
    Button {
        objectName: "luckyPick"
        width: 96
        height: 64
        stacked: true
        icon: "shuffle"
        text: "Lucky pick"
        onClicked: lucky.picked(lucky.count)
    }

    MouseArea {
        parent: lucky.surface
        anchors.fill: parent
        visible: chooser.selected
        onClicked: chooser.selected = false

        Panel {
            x: 12
            y: parent.height - height - 96
            width: counts.width + 20
            height: counts.height + 20
            border.color: Theme.brass

            Grid {
                id: counts
                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 10

                    Button {
                        required property int index

                        objectName: "luckyCount:" + text
                        width: 58
                        height: 56
                        text: index + 1
                        display: true
                        selected: text === lucky.count
                        onClicked: {
                            lucky.count = text
                            chooser.selected = false
                        }
                    }
                }
            }
        }
    }
}
