import QtQuick
import Vesk.Ui

// The level's limits for the innermost and the outermost bets.
Panel {
    id: panel

    required property QtObject screen
    readonly property var limits: screen.started ? screen.levels.levels[screen.level - 1] ?? [] : []

    width: 260
    height: 104

    Column {
        anchors.centerIn: parent

        Repeater {
            model: [{ min: "Min", max: "Max" }].concat(panel.limits)

            Row {
                id: line

                required property int index
                required property var modelData

                Caption {
                    width: 66
                    height: 29
                    text: ["", "Inner", "Outer"][line.index]
                }
                Repeater {
                    model: ["min", "max"]

                    Numeral {
                        required property string modelData

                        objectName: line.index > 0 ? ["in", "out"][line.index - 1] + modelData : ""
                        width: (panel.width - 94) / 2
                        height: 29
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData[modelData]
                        size: line.index > 0 ? 26 : 21
                        color: line.index > 0 ? Theme.ivory : Theme.brassLight
                    }
                }
            }
        }
    }
}
