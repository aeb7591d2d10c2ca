import QtQuick
import Vesk.Ui
import Vesk.Roulette

// Four cloths to choose from. The screen takes its tint from `cloth`.
Row {
    id: choice

    readonly property var cloths: ["#0f5a38", "#153f73", "#6b1424", "#47207a"]
    readonly property color cloth: cloths[background.chosen]
    property alias restoresChoice: background.restoresChoice

    // The cloth that is chosen, for a script.
    readonly property string text: String(background.chosen)

    objectName: "backgrounds"
    spacing: 6

    TableBackground { id: background }
    Repeater {
        model: choice.cloths

        Button {
            id: swatch

            required property int index
            required property string modelData

            objectName: "background:" + index
            selected: background.chosen === index
            onClicked: background.BG_ImageChanged(index)

            Sphere {
                anchors.centerIn: parent
                size: 34
                color: Qt.lighter(swatch.modelData, 1.3)
            }
        }
    }
}
