import QtQuick
import Vesk.Ui

// The pack in its lacquered tray.
Panel {
    id: shoe

    readonly property real cardHeight: 130
    // The middle of the top card, in the parent's coordinates.
    readonly property point mouth: Qt.point(x + width / 2 - 5, y + height / 2 - 5)

    width: 130
    height: 170
    upper: "#5a2410"
    lower: "#230b04"
    border.color: Theme.brass
    border.width: 2.5

    Well {
        anchors.fill: parent
        anchors.margins: 8
        color: "#140603"
    }
    Repeater {
        model: 6

        Card {
            required property int index

            x: (shoe.width - width) / 2 + 5 - 2 * index
            y: (shoe.height - height) / 2 + 5 - 2 * index
            height: shoe.cardHeight
            faceDown: true
        }
    }
}
