import QtQuick
import Vesk.Ui

// A stake on the felt: the larger it is, the more chips lie under the one that names it.
Item {
    id: stack

    property int amount: 0
    property real size: 44
    property color color: Theme.chipColor(amount)
    // Every chip of the stake takes this colour, unless it is transparent.
    property color tint: "transparent"
    property alias text: top.text
    // Marks the stake as one that a press would take away.
    property bool removable: false

    width: size
    height: size
    visible: amount > 0

    Repeater {
        id: beneath
        model: Math.min(3, Math.floor(Math.log10(Math.max(1, stack.amount))))

        Chip {
            required property int index

            y: -index * stack.size * 0.075
            size: stack.size
            amount: 10 ** (beneath.count - index)
            color: stack.tint.a > 0 ? stack.tint : Theme.chipColor(amount)
            text: ""
        }
    }
    Chip {
        id: top
        y: -beneath.count * stack.size * 0.075
        size: stack.size
        amount: stack.amount
        color: stack.tint.a > 0 ? stack.tint : stack.color

        RemoveMark { visible: stack.removable }
    }
}
