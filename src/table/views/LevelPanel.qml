import QtQuick
import Vesk.Ui

// One card for each level, with its limits.
Item {
    id: panel

    required property QtObject screen
    // What a level's button plays.
    property string levelSound: ""
    readonly property var kinds: screen.levels.kinds

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: 6

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ({ F: "Timed draws", O: "On demand", T: "Live table" })[panel.screen.drawType] ?? ""
            size: 16
            color: Theme.ivory
        }
        Numeral {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 14
            text: "Choose your level"
            size: 54
            color: Theme.brassLight
        }
        Row {
            spacing: 18

            Repeater {
                id: levels
                model: panel.screen.levels.levels

                Panel {
                    id: card

                    required property int index
                    required property var modelData

                    width: Math.min(320, 1240 / levels.count - 18)
                    height: limits.y + limits.height + 96
                    radius: 18
                    border.color: Theme.brass

                    ChipStack {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 34
                        size: 84
                        amount: [5, 25, 500, 1000, 5000][card.index]
                        text: card.index + 1
                    }
                    Column {
                        id: limits
                        x: 18
                        y: 134
                        width: parent.width - 36

                        Repeater {
                            model: card.modelData

                            Item {
                                required property int index
                                required property var modelData

                                width: limits.width
                                height: 34

                                Rectangle { width: parent.width; height: 1; color: Theme.hairline }
                                Label { height: 34; text: panel.kinds[parent.index]; size: 15; color: Theme.muted }
                                Numeral {
                                    objectName: "levelLimits:" + (card.index + 1) + ":" + parent.index
                                    anchors.right: parent.right
                                    height: 34
                                    text: parent.modelData.min + " – " + parent.modelData.max
                                    size: 24
                                }
                            }
                        }
                    }
                    Button {
                        objectName: "level:" + (card.index + 1)
                        x: 18
                        y: parent.height - height - 18
                        width: parent.width - 36
                        height: 58
                        text: "Level " + (card.index + 1)
                        primary: true
                        display: true
                        sound: panel.levelSound
                        onClicked: panel.screen.levels.PlayLevel(card.index + 1)
                    }
                }
            }
        }
    }
}
