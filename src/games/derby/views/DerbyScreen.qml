import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Derby

GameFrame {
    id: root

    readonly property QtObject playMode: screen.playMode
    readonly property bool racing: screen.race.phase !== ""
    readonly property bool betting: screen.controls.betting

    title: "Derby"
    playerCaption: "PLAYERID :"
    detailHoverScale: 1.5
    tint: "#17603f"
    actions: ["clear", "lastBet"]
    barsVisible: !racing
    sceneryCovers: racing
    drawnInPlace: true
    hasBanner: false
    infoPage: "scheme"
    buttonSounds: ({ info: "button" })
    pages: [{ name: "scheme", title: "Scheme", content: scheme }, { name: "rules", title: "Game rules", content: rules }]
    resultCell: Jerseys { silks: root.screen.silks; horses: parent.row.resultArray; size: 36 }

    // The close of betting leaves the window open; the race takes it away.
    onRacingChanged: if (racing) advanceGameWindow.visible = false
    Keys.forwardTo: [keys]

    // Made with the screen, so that the race's start does not wait for its course and shaders.
    scenery: Prepared {
        anchors.fill: parent
        shown: root.racing ? 1 : 0

        RaceView { anchors.fill: parent; screen: root.screen }
    }

    tools: [
        Button {
            objectName: "advancedGame"
            height: 64
            icon: "up"
            text: "Advanced game"
            sound: "button"
            enabled: root.betting
            onClicked: advanceGameWindow.visible = true
        },
        Readout { y: 7; width: 130; caption: "Quantity"; valueName: "totalQuantity"; value: root.screen.totalQuantity },
        Readout { y: 7; width: 130; caption: "Amount"; valueName: "amount"; value: root.screen.amount }
    ]

    // Painted into a picture of its own, as the race's readouts are, whose renderer goes at each clear.
    Still {
        anchors.fill: parent
        visible: !root.racing
        enabled: root.betting

        MainScheme { id: mainScheme; visible: root.playMode.scheme === 0; screen: root.screen; shortcuts: keys }
        PlayMode { visible: !mainScheme.visible; screen: root.screen; shortcuts: keys }
    }

    Item {
        id: keys

        Keys.onPressed: event => {
            const altGr = event.modifiers & (Qt.AltModifier | Qt.GroupSwitchModifier)
            const action = (altGr ? {
                [Qt.Key_B]: () => root.playMode.BoxButtonOnclick(),
                [Qt.Key_N]: () => root.playMode.NextButtonOnclick(),
                [Qt.Key_M]: () => root.playMode.MainButtonOnclick(),
                [Qt.Key_A]: () => mainScheme.add(),
                [Qt.Key_P]: () => root.screen.LPButtonClick()
            } : {
                [Qt.Key_F5]: () => root.screen.ClearBets(),
                [Qt.Key_F6]: () => advanceGameWindow.visible = true,
                [Qt.Key_PageDown]: () => root.playMode.turnPage(1),
                [Qt.Key_PageUp]: () => root.playMode.turnPage(-1)
            })[event.key]
            if (!action || !root.betting || root.screen.window !== "" || advanceGameWindow.visible)
                return
            Typing.realKeyboard = true
            event.accepted = true
            action()
        }
    }

    overlay: Dialog {
        id: advanceGameWindow
        visible: false
        title: "Advanced game"
        panelWidth: 720
        panelHeight: 380
        onCloseRequested: visible = false

        Repeater {
            model: [{ name: "Next", about: "Pairs, sequences and positions, in grids." },
                    { name: "Box", about: "Three horses to come first in any order." }]

            Item {
                id: group

                required property int index
                required property var modelData

                y: index * 92

                Button {
                    objectName: "group:" + group.modelData.name.toLowerCase()
                    width: 200
                    height: 78
                    text: group.modelData.name
                    primary: true
                    display: true
                    size: 40
                    enabled: root.betting
                    onClicked: {
                        advanceGameWindow.visible = false
                        group.index === 0 ? root.playMode.NextButtonOnclick() : root.playMode.BoxButtonOnclick()
                    }
                }
                Label { x: 224; height: 78; size: 19; text: group.modelData.about }
            }
        }
        Label {
            y: 192
            width: parent.width
            size: 15
            lineHeight: 1.3
            wrapMode: Text.Wrap
            color: Theme.muted
            text: "Changing to another group clears your bets.\n"
                + "With AltGr: N next, B box, M main game, A add, P lucky pick.\n"
                + "F5 clears, F6 opens this window, Page Up and Page Down change the grid."
        }
    }

    Component {
        id: scheme

        PayTable {
            rows: ["Sequence", "Box", "Front Pair", "Back Pair", "Split Pair", "First Position", "Second Position", "Third Position"]
                .slice(0, root.screen.pays.length).map((name, row) => [name, root.screen.pays[row]])
            note: `A ticket costs ${root.screen.price}. A winning ticket pays its price times the figure shown.`
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Ten horses run, numbered 1 to 9 and Z. You bet on which come first, second and third.",
                "Pick a horse for one, two or all three places, enter a quantity and add the bet to your cart. It holds ten bets.",
                "A bet wins when each of its horses finishes in the place you chose. A box wins in any order.",
                "The advanced game has grids in which you place many bets at once.",
                root.screen.timed ? "Your bets are sent by themselves five seconds before the race." : "Press Play to send your bets and start the race."
            ]
        }
    }
}
