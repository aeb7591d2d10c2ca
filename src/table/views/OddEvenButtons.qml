import QtQuick
import Vesk.Ui

// The Odd and Even buttons of a screen that offers Odd() and Even().
Row {
    id: row

    required property QtObject screen
    property real buttonWidth: 110
    property real buttonHeight: 54
    /// The screen's own sound, where it has one, stands in for the button's.
    property string sound: "button"

    spacing: 10

    Repeater {
        model: ["Odd", "Even"]

        Button {
            required property string modelData

            objectName: modelData.toLowerCase()
            width: row.buttonWidth
            height: row.buttonHeight
            text: modelData
            display: true
            sound: row.sound
            enabled: row.screen.controls.betting
            onClicked: row.screen[modelData]()
        }
    }
}
