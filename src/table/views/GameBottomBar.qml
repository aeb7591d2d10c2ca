import QtQuick
import Vesk.Ui
import Vesk.Table

Bar {
    id: bar

    required property Item table
    readonly property QtObject screen: table.screen
    readonly property var controls: screen.controls
    property alias tools: toolRow.data
    property bool choosingChips: false

    atBottom: true
    height: 90

    component Action: Button {
        property string action: objectName
        // What the game says this control may do now.
        property bool acts: true

        enabled: acts || bar.controls.answering.includes(objectName)
        dimmed: !acts
        sound: bar.table.buttonSounds[objectName] ?? ""

        width: 80
        height: 64
        stacked: true
        visible: bar.table.actions.includes(action) && !bar.controls.hidden.includes(objectName)
    }

    Row {
        id: toolRow
        x: 12
        y: 14
        height: 64
        spacing: 8
        // The auto-play panel may stand here while it runs.
        visible: !bar.table.autoPanel.overChips

        Button {
            objectName: "chooseChips"
            y: 8
            visible: bar.table.choosesChips
            icon: "chips"
            selected: bar.choosingChips
            onClicked: if (!bar.table.panelsMoving) bar.choosingChips = !bar.choosingChips
        }
        ChipRow {
            id: chipRow

            // A game's own tools stand beside the chips, and take their room from them.
            readonly property real othersWidth: Array.from(toolRow.children)
                .filter(item => item !== chipRow && item.visible)
                .reduce((sum, item) => sum + item.width + toolRow.spacing, 0)

            visible: chips !== null && !bar.controls.hidden.includes("chips")
            chips: bar.screen.chips ?? null
            label: bar.table.chipLabel
            hoverSound: bar.table.chipHoverSound
            pressSound: bar.table.chipPressSound
            actsOnPress: bar.table.chipsActOnPress
            growsOnHover: bar.table.chipsGrowOnHover
            chipSize: bar.table.chipSize
            room: actionRow.x - 24 - othersWidth
        }
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 14
        spacing: 8

        Action {
            objectName: "remove"
            icon: "remove"
            text: "Remove"
            selected: bar.screen.removing ?? false
            acts: bar.controls.remove
            onClicked: bar.screen.RemoveBet()
        }
        Action {
            objectName: "undo"
            icon: "undo"
            text: "Undo"
            acts: bar.controls.undo
            onClicked: bar.screen.Undone()
        }
        Action {
            objectName: "clear"
            icon: "clear"
            text: "Clear"
            acts: bar.controls.clear
            onClicked: bar.screen.ClearBets()
        }
        Action {
            objectName: "lastBet"
            visible: bar.table.actions.includes("lastBet") && bar.controls.lastBetShown && !bar.controls.hidden.includes(objectName)
            icon: "repeat"
            text: "Last bet"
            acts: bar.controls.lastBet
            onClicked: bar.screen.OnClickLastBet()
        }
        Action {
            objectName: "doubleUp"
            visible: bar.table.actions.includes("lastBet") && bar.controls.doubleUpShown && !bar.controls.hidden.includes(objectName)
            icon: "double"
            text: "Double"
            acts: bar.controls.doubleUp
            onClicked: bar.screen.DoubleBet()
        }
        Action {
            objectName: "auto"
            icon: "auto"
            text: "Auto"
            selected: bar.screen.autoPlay.windowShown
            acts: bar.controls.autoPlay
            onClicked: bar.screen.autoPlay.OnClickAuto()
        }
        CountdownPlate {
            visible: bar.table.hasCountdown
            hasRing: bar.table.hasCountdownRing
            countdown: bar.screen.countdown
        }
        Button {
            objectName: "play"
            width: bar.table.hasCountdown ? 130 : 184
            height: 64
            radius: 14
            visible: bar.controls.playShown
            text: bar.table.playText
            sound: bar.table.buttonSounds.play ?? ""
            primary: true
            display: true
            size: 40
            enabled: bar.controls.play || bar.controls.answering.includes("play")
            dimmed: !bar.controls.play
            onClicked: bar.screen.Play()

            Pulse { visible: bar.controls.play }
        }
    }
}
