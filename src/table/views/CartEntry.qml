import QtQuick
import Vesk.Ui

// The number of tickets, and the button that puts them into the cart.
Row {
    id: entry

    readonly property alias field: field
    property alias quantity: field.text

    signal added(string quantity)

    function step(by) {
        field.text = Math.max(1, Math.min(10 ** field.maximumLength - 1, Number(field.text) + by))
    }

    height: 56
    spacing: 6

    Button {
        objectName: "quantity:less"
        height: entry.height
        icon: "minus"
        onClicked: entry.step(-1)
    }
    Field {
        id: field
        objectName: "quantity"
        width: 72
        height: entry.height
        opacity: enabled ? 1 : 0.42
        horizontalAlignment: TextInput.AlignHCenter
        placeholder: activeFocus ? "" : "Qty"
        keyboard: "digits"
        maximumLength: 3
        validator: RegularExpressionValidator { regularExpression: /\d*/ }
        onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
        onAccepted: Typing.release()
    }
    Button {
        objectName: "quantity:more"
        height: entry.height
        icon: "plus"
        onClicked: entry.step(1)
    }
    Button {
        objectName: "addToCart"
        height: entry.height
        icon: "cart"
        text: "Add"
        primary: true
        display: true
        onClicked: entry.added(field.text)
    }
}
