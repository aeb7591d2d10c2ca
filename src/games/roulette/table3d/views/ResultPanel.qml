import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The drawn number and the outside bets that it belongs to.
Panel {
    id: panel

    // {number, color, facts}
    required property var drawn

    width: 176
    height: 168 + (drawn.facts?.length ?? 0) * 36
    border.color: Theme.brass
    border.width: 2

    Sphere {
        objectName: "drawnNumber"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 140
        collar: true
        color: panel.drawn.color ?? Theme.green
        text: panel.drawn.number ?? ""
    }
    Column {
        x: 16
        y: 158

        Repeater {
            model: panel.drawn.facts ?? []

            Numeral {
                required property int index
                required property string modelData

                objectName: ["In12", "In18", "InEO", "InRB"][index]
                width: panel.width - 32
                height: 36
                text: modelData

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.hairline
                }
            }
        }
    }
}
