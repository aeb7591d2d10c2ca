import QtQuick
import Vesk.Ui

Art {
    id: chip

    property int amount: 1
    property real size: 56
    property color color: Theme.chipColor(amount)
    property string text: Terminal.chipLabel(amount)

    width: size
    height: size
    painter: "chip"
    args: ({ color: String(color) })

    Numeral {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -chip.size * 0.02
        width: chip.size * 0.58
        text: chip.text
        size: Math.max(15, Math.round(chip.size * 0.42))
        color: Theme.ink
    }
}
