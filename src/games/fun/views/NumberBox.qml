import QtQuick
import Vesk.Ui

// A number as a ball, under the plate that names its stake.
Item {
    id: box

    property int number
    property int amount
    property string emptyText: "0"
    property bool lit: false
    property bool down: false
    property bool hovered: false
    readonly property var colors: ["#c41e32", "#d9820c", "#14874a", "#1f5fc4", "#8a2fc4"]

    Glow {
        anchors.centerIn: parent
        width: parent.width * 2
        height: parent.height * 1.7
        visible: box.lit
    }
    Panel {
        anchors.fill: parent
        scale: box.down ? 0.95 : 1
        upper: box.lit ? Theme.brassLight : box.hovered ? Theme.lacquerLight : Theme.lacquer
        lower: box.lit ? "#c8962f" : Theme.lacquerDark
        border.color: box.lit ? "white" : box.amount > 0 || box.hovered ? Theme.brassLight : Theme.edge
        border.width: box.lit || box.amount > 0 ? 3 : 1.5

        Well {
            x: 9
            y: 9
            width: parent.width - 18
            height: 36
            color: box.amount > 0 ? Theme.brassLight : Theme.well

            Numeral {
                anchors.fill: parent
                text: box.amount > 0 ? box.amount : box.emptyText
                size: 30
                color: box.amount > 0 ? Theme.ink : Theme.muted
            }
        }
        Sphere {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48 + (parent.height - 54 - size) / 2
            size: Math.min(parent.width - 18, parent.height - 58)
            collar: true
            color: box.colors[box.number % 5]
            text: box.number
            textSize: size * 0.68
        }
    }
}
