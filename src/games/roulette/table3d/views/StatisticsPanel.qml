import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The day's hot and cold numbers, and how often each colour and parity came.
Panel {
    id: panel

    // {hot, cold}, lists of {number, color}, and the texts {red, black, odd, even}.
    required property var statistics

    width: 560
    height: 104

    Repeater {
        model: [{ name: "Hot", color: "#ffb070" }, { name: "Cold", color: "#9fd8ff" }]

        Row {
            id: line

            required property int index
            required property var modelData

            x: 14
            y: 10 + index * 44
            spacing: 4

            Numeral {
                width: 48
                height: 40
                horizontalAlignment: Text.AlignLeft
                text: line.modelData.name
                size: 26
                color: line.modelData.color
            }
            Repeater {
                id: balls

                readonly property var numbers: panel.statistics[line.modelData.name.toLowerCase()] ?? []

                // As many as there are: when only the numbers change, the balls are kept and take the new ones.
                model: numbers.length

                Sphere {
                    required property int index
                    readonly property var entry: balls.numbers[index] ?? {}

                    objectName: line.modelData.name + (index + 1)
                    size: 40
                    color: entry.color ?? Theme.black
                    text: entry.number ?? ""
                }
            }
        }
    }
    Grid {
        x: 300
        y: 10
        columns: 2
        spacing: 4

        Repeater {
            model: ["Red", "Black", "Odd", "Even"]

            Well {
                id: share

                required property string modelData
                readonly property string text: panel.statistics[modelData.toLowerCase()] ?? ""

                objectName: "Occur" + modelData
                width: (panel.width - 316) / 2
                height: 40
                color: modelData === "Red" ? "#8e1424" : modelData === "Black" ? Theme.black : Theme.well

                Label {
                    x: 9
                    height: parent.height
                    text: share.modelData
                    size: 14
                }
                Numeral {
                    x: parent.width - width - 9
                    height: parent.height
                    text: share.text
                    size: 23
                }
            }
        }
    }
}
