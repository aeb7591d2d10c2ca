import QtQuick
import Vesk.Ui

// The pay grid: matches down, picks across.
Item {
    id: page

    required property var scheme
    readonly property real cellWidth: (width - 110) / 10

    Caption { x: 110; text: "Numbers picked"; color: Theme.brassLight }
    Caption { anchors.right: parent.right; text: "What a stake of 10 wins" }
    Caption { y: 24; width: 104; height: 40; horizontalAlignment: Text.AlignHCenter; text: "Matches"; color: Theme.brassLight }

    Repeater {
        model: 10

        Item {
            id: line

            required property int index

            Numeral { x: 110 + line.index * page.cellWidth; y: 24; width: page.cellWidth - 4; height: 40; text: line.index + 1; color: Theme.brassLight }
            Numeral { y: 66 + line.index * 45; width: 104; height: 41; text: line.index + 1; color: Theme.brassLight }
            Repeater {
                model: page.scheme[line.index]

                Well {
                    required property int index
                    required property int modelData
                    readonly property string text: modelData === -1 ? "" : modelData

                    objectName: `pay:${line.index + 1}:${index + 1}`
                    x: 110 + index * page.cellWidth
                    y: 66 + line.index * 45
                    width: page.cellWidth - 4
                    height: 41
                    color: modelData > 0 ? Theme.lacquerLight : Theme.well

                    Numeral { anchors.fill: parent; size: 26; text: parent.text; color: parent.modelData > 0 ? Theme.ivory : "#8d8878" }
                }
            }
        }
    }
}
