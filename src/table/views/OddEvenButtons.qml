import QtQuick
import Vesk.Ui

// The Odd and Even buttons of a JACKPOT_GAMECONTROLLER.
Row {
    id: row

    required property QtObject screen
    property real buttonWidth: 110
    property real buttonHeight: 54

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
            enabled: row.screen.controls.betting
            onClicked: row.screen[modelData]()
        }
    }
}
