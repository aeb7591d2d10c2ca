import QtQuick
import Vesk.Derby

// The horses of a bet or a result, in place order.
Row {
    id: row

    required property var silks
    property var horses: []
    property real size: 40
    readonly property string text: horses.map(horse => silks[horse]?.label ?? "-").join("")

    spacing: 2

    Repeater {
        model: row.horses

        Jersey {
            required property int modelData

            silks: row.silks[modelData]
            size: row.size
        }
    }
}
