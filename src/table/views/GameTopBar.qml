import QtQuick
import Vesk.Ui

Bar {
    id: bar

    required property Item table
    readonly property QtObject screen: table.screen
    readonly property alias balance: balance
    property bool settingsOpen: false

    height: 66

    Button {
        objectName: "exit"
        x: 12
        y: 8
        icon: "exit"
        sound: bar.table.buttonSounds.exit ?? ""
        enabled: bar.screen.controls.exit
        onClicked: bar.screen.ExitToMenu()
    }
    Numeral {
        x: 72
        y: 4
        width: 270
        height: 36
        horizontalAlignment: Text.AlignLeft
        text: bar.table.title
        size: 34
        color: Theme.brassLight
    }
    Label {
        objectName: "player"
        x: 72
        y: 40
        text: bar.table.playerText
        size: 14
        color: Theme.muted
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        spacing: 10

        Readout {
            id: balance
            width: 200
            caption: "Balance"
            value: Terminal.balance
            valueName: "Balance"
        }
        Readout {
            caption: bar.table.stakeCaption
            value: bar.table.stakeValue
            valueName: "totalBet"
        }
        Readout {
            caption: "Win"
            value: bar.screen.totalWin
            valueName: "totalWin"
            valueColor: Number(value) > 0 ? "#7dffb0" : Theme.ivory
        }
    }

    Column {
        anchors.right: buttons.left
        anchors.rightMargin: 14
        anchors.verticalCenter: buttons.verticalCenter
        spacing: 3

        Label {
            anchors.right: parent.right
            text: Terminal.date.split("-").join(bar.table.dateSeparator) + "  " + Terminal.time + (bar.table.showsMeridiem ? (Terminal.time < "12" ? " AM" : " PM") : "")
            size: 14
            color: Theme.muted
        }
        Label {
            objectName: "ticket"
            anchors.right: parent.right
            visible: text !== ""
            text: bar.screen.ticketText
            size: 14
            strong: true
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8
        spacing: 8

        Button {
            objectName: "history"
            visible: !bar.screen.controls.hidden.includes(objectName)
            sound: bar.table.buttonSounds.history ?? ""
            icon: "history"
            enabled: bar.screen.controls.history
            onClicked: bar.screen.openWindow("history")
        }
        Button {
            objectName: "info"
            sound: bar.table.buttonSounds.info ?? ""
            visible: bar.table.pages.length > 0
            icon: "info"
            enabled: bar.screen.controls.info
            onClicked: bar.screen.openWindow(bar.table.infoPage)
        }
        Button {
            objectName: "settings"
            icon: "sound"
            selected: bar.settingsOpen
            sound: bar.table.buttonSounds.settings ?? ""
            onClicked: if (!bar.table.panelsMoving) bar.settingsOpen = !bar.settingsOpen
        }
    }
}
