import QtQuick
import Vesk.Ui
import Vesk.Derby

// The advanced grids, with their tabs and the lucky pick.
Item {
    id: page

    required property QtObject screen
    required property Item shortcuts
    readonly property QtObject playMode: screen.playMode
    readonly property bool boxGroup: playMode.scheme >= 6
    readonly property bool sequence: playMode.scheme === 4
    readonly property bool position: playMode.scheme === 5

    anchors.fill: parent

    Row {
        x: 12
        y: 6
        spacing: 6

        Repeater {
            model: [["1st-2nd", "1st & 2nd"], ["2nd-3rd", "2nd & 3rd"], ["1st-3rd", "1st & 3rd"], ["sequence", "Sequence"],
                    ["position", "Position"], ["box", "Box"], ["combinations", "Box combinations"]]

            Button {
                required property int index
                required property var modelData

                objectName: "board:" + modelData[0]
                width: 204
                visible: index >= 5 === page.boxGroup
                text: modelData[1]
                display: true
                selected: page.playMode.scheme === index + 1
                onClicked: page.playMode.showScheme(index + 1)
            }
        }
    }
    Button {
        objectName: "board:main"
        x: 1066
        y: 6
        width: 202
        icon: "previous"
        text: "Main game"
        onClicked: page.playMode.MainButtonOnclick()
    }

    Panel {
        x: 12
        y: 60
        width: 1044
        height: 498
        border.color: Theme.brass

        Row {
            x: 10
            y: 10
            spacing: 6
            visible: page.sequence

            Numeral { width: 108; height: 52; size: 26; text: "First place"; color: Theme.brassLight }
            Repeater {
                model: page.screen.silks

                HorseToggle {
                    required property int index
                    required property var modelData

                    objectName: "board:first-" + modelData.label
                    width: 85
                    height: 52
                    silks: modelData
                    selected: page.playMode.activeSequenceToggle === index
                    onClicked: page.playMode.SequenceSubTogglesOnValueChanged(index)
                }
            }
        }
        Repeater {
            model: page.position ? ["First place", "Second place", "Third place"] : []

            Item {
                required property int index
                required property string modelData

                x: grid.x
                y: grid.y + index * grid.cellHeight

                Numeral { y: 6; size: 26; text: parent.modelData; color: Theme.brassLight }
                Jerseys { x: 21; y: 40; size: 56; spacing: grid.cellWidth - size; silks: page.screen.silks; horses: page.screen.silks.map((silks, horse) => horse) }
            }
        }
        BetGrid {
            id: grid
            headroom: page.position ? 100 : 0
            anchors.fill: parent
            anchors.margins: 8
            anchors.leftMargin: 11
            anchors.topMargin: page.sequence ? 70 : 11
            playMode: page.playMode
            shortcuts: page.shortcuts
        }
    }

    Panel {
        x: 1066
        y: 60
        width: 202
        height: 498

        Label {
            x: 14
            y: 12
            width: 174
            size: 15
            wrapMode: Text.Wrap
            color: Theme.muted
            text: ["", "Two horses, first and second, in that order.", "Two horses, second and third, in that order.",
                   "Two horses, first and third, in that order.", "The first three horses, in exact order.",
                   "One horse in one place: first, second or third.", "The first three horses, in any order.",
                   "Type three horses to come first in any order, then a quantity. Type 0 for horse Z."][page.playMode.scheme]
                  + (luckyPick.visible ? " Type a quantity into a cell, or into All for its whole line." : "")
        }
        Grid {
            id: luckyPick
            x: 14
            y: 262
            columns: 2
            spacing: 6
            visible: !page.position && page.playMode.scheme !== 7

            Field {
                id: quantity
                objectName: "quantity"
                width: 84
                height: 50
                placeholder: "Qty"
                keyboard: "digits"
                maximumLength: 2
                validator: ValidateInputScript { inputType: ValidateInputScript.NoLeadingZero }
                onAccepted: Typing.release()
                Keys.forwardTo: [page.shortcuts]
            }
            Repeater {
                model: [3, 5, 10, 15, 25, 50, 75]

                Button {
                    required property int index
                    required property int modelData

                    objectName: "luckyPick:" + modelData
                    width: 84
                    height: 50
                    visible: index < 6 || !page.sequence
                    text: modelData
                    display: true
                    onClicked: page.playMode.LuckyPick(modelData, quantity.text)
                }
            }
        }
        Numeral { x: 14; y: 224; visible: luckyPick.visible; text: "Lucky pick"; color: Theme.brassLight }
    }
}
