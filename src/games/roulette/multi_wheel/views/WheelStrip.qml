import QtQuick
import Vesk.Ui

// One wheel's latest numbers, the newest first.
Row {
    id: strip

    required property QtObject screen
    required property int wheel
    property int count: 5
    property real size: 28

    spacing: 2

    Repeater {
        model: strip.count

        Rectangle {
            id: cell

            required property int index
            readonly property var entry: strip.screen.results[index]?.wheels[strip.wheel]

            width: strip.size
            height: strip.size
            radius: strip.size / 5
            color: entry?.color ?? "#40000000"
            border.color: index === 0 && entry ? Theme.brassLight : Theme.hairline

            Numeral {
                objectName: `strip:${strip.wheel}:${cell.index}`
                anchors.fill: parent
                text: cell.entry?.number ?? ""
                size: Math.round(strip.size * 0.7)
            }
        }
    }
}
