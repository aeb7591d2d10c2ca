import QtQuick
import Vesk.Ui
import Vesk.Shell

FocusScope {
    id: lobby

    required property QtObject menu

    // A scanner types like a keyboard, so whatever is typed in the lobby is a scan.
    Keys.onPressed: event => {
        if (/^[0-9A-Za-z]$/.test(event.text)) {
            Typing.realKeyboard = true
            scan.forceActiveFocus()
            scan.insert(scan.length, event.text)
            scan.textEdited()
        }
    }
    Keys.onEscapePressed: options.open = false
    focus: true

    Flickable {
        id: menus
        x: 20
        y: 88
        width: 216
        height: parent.height - y - 20
        contentHeight: menuList.height
        interactive: contentHeight > height
        clip: interactive

        Column {
            id: menuList
            spacing: 10

            Repeater {
                model: lobby.menu.menus

                Button {
                    required property int index
                    required property string modelData

                    objectName: "menu:" + modelData
                    width: menus.width
                    height: 64
                    text: modelData
                    display: true
                    size: Math.min(30, Math.round(470 / modelData.length))
                    selected: lobby.menu.chosenMenu === index
                    sound: "button"
                    onClicked: lobby.menu.MenuItemClick(index)
                }
            }
        }
    }

    // What is missing stays in view, with the way to fetch it whole.
    Panel {
        id: trouble
        x: games.x
        y: 88
        width: games.width
        height: visible ? 64 : 0
        visible: lobby.menu.trouble !== ""
        upper: "#fffaea"
        lower: "#eadcb4"
        border.color: Theme.brass
        border.width: 2

        Sphere {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            color: "#a8701a"

            Icon {
                anchors.centerIn: parent
                name: "info"
                color: "white"
            }
        }
        Label {
            objectName: "trouble"
            x: 62
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - logInAgain.width - 28
            text: lobby.menu.trouble + ". Please log in again."
            size: 18
            strong: true
            color: Theme.ink
            elide: Text.ElideRight
        }
        Button {
            id: logInAgain
            objectName: "logInAgain"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            icon: "user"
            text: "Log in again"
            primary: true
            onClicked: lobby.menu.logInAgain()
        }
    }

    Flickable {
        id: games

        readonly property int count: lobby.menu.buttons.length
        // The columns that give the largest pictures, up to a size that still reads as a tile, so
        // that a tall screen fills with fewer columns.
        readonly property int columns: {
            let best = 3, bestSize = 0
            for (let c = 6; c >= 2; --c) {
                const tileWidth = (width + 16) / c - 16
                const tileHeight = Math.min(tileWidth * 0.95, (height + 16) / Math.ceil(count / c) - 16)
                const size = Math.min(tileWidth, tileHeight / 0.95, 420)
                if (size > bestSize + 1) {
                    best = c
                    bestSize = size
                }
            }
            return best
        }
        readonly property int rows: Math.ceil(count / columns)

        x: 256
        y: trouble.visible ? trouble.y + trouble.height + 16 : 88
        width: parent.width - x - 20
        height: parent.height - y - 20
        contentHeight: tiles.height
        interactive: contentHeight > height
        clip: interactive

        Grid {
            id: tiles
            columns: games.columns
            spacing: 16

            Repeater {
                model: lobby.menu.buttons

                GameTile {
                    required property int index
                    required property var modelData

                    width: Math.floor((games.width + 16) / games.columns) - 16
                    height: Math.max(180, Math.min(width * 0.95, Math.floor((games.height + 16) / games.rows) - 16))
                    game: modelData
                    onClicked: lobby.menu.enter(index)
                }
            }
        }
    }

    Column {
        x: games.x + (games.width - width) / 2
        anchors.verticalCenter: games.verticalCenter
        // While a menu's games are on their way, there is nothing to say of them yet.
        visible: games.count === 0 && !lobby.menu.listing
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 720
            height: 280

            Glow { anchors.centerIn: parent; width: 900; height: 420; color: "#38ffe9a8" }
            BaccaratArt { x: 10; y: 90; scale: 1.25 }
            DiceArt { x: 490; y: 90; scale: 1.25 }
            RouletteWheel { x: 220; size: 280; turn: -20 }
        }
        Numeral {
            objectName: "lobbyNote"
            anchors.horizontalCenter: parent.horizontalCenter
            text: lobby.menu.chosenMenu < 0 ? "Welcome, " + Terminal.userName : "No games just now"
            size: 56
            color: Theme.brassLight
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: lobby.menu.chosenMenu >= 0 ? "Please try this menu again, or choose another."
                : lobby.menu.menus.length > 0 ? "Choose a menu to see its games." : "There are no menus to choose from."
            size: 20
        }
    }

    Bar {
        height: 68

        Wordmark { x: 20; y: 10 }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 8
            spacing: 12

            Field {
                id: scan
                objectName: "scan"
                width: 270
                height: 50
                placeholder: "Scan a ticket"
                icon: "scan"
                maximumLength: 14
                onTextEdited: {
                    if (lobby.menu.BarcodeInputOnValueChanged(text))
                        clear()
                }
            }
            Readout {
                width: 200
                caption: "Balance"
                value: Terminal.balance
                valueName: "Balance"
            }
            Button {
                objectName: "account"
                height: 50
                icon: "user"
                text: Terminal.machine
                selected: options.open
                onClicked: options.open = !options.open
            }
        }
    }

    // A press beside the open options only puts them away.
    MouseArea {
        anchors.fill: parent
        visible: options.open
        onPressed: options.open = false
    }
    DropPanel {
        id: options
        x: parent.width - width - 12
        y: 72
        width: 260
        fullHeight: 192

        Column {
            x: 14
            y: 14
            spacing: 10

            Button {
                objectName: "report"
                width: 232
                icon: "report"
                text: "Report"
                onClicked: {
                    options.open = false
                    lobby.menu.login.setbrowserReq()
                }
            }
            Button {
                objectName: "changePassword"
                width: 232
                icon: "key"
                text: "Change password"
                onClicked: {
                    options.open = false
                    lobby.menu.login.passwordPanelOpen = true
                }
            }
            Button {
                objectName: "logout"
                width: 232
                icon: "power"
                text: "Log out " + Terminal.machine
                onClicked: lobby.menu.login.Shutdown()
            }
        }
    }
}
