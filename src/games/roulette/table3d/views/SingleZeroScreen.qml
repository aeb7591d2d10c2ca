import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Roulette

RouletteTableFrame {
    id: root

    readonly property real wheelShown: screen.wheel.focus

    title: "Roulette"
    // The wheel, shown at all, draws the ground under itself, and fades in over it.
    sceneryCovers: wheelShown > 0 || rehearsing
    spotsFollowPointer: wheelShown === 0
    tint: "#0f5a38"
    // Its chips, in the bar as on the side page, sound as the pointer comes over them. Last bet clicks in the
    // game, as auto play's does.
    chipHoverSound: "chip-select"
    buttonSounds: ({ settings: "button", history: "button", info: "button", remove: "button", undo: "button",
                     clear: "button", doubleUp: "button", auto: "button", autoClose: "button",
                     tab: "button", close: "button" })
    ownRules: ["The racetrack bets on a number with its four neighbours on the wheel, or on a whole section of the wheel."]
    resultPanel.x: boardArea.width - resultPanel.width - 40
    resultPanel.y: 24
    banner.anchors.verticalCenterOffset: 168

    scenery: Wheel3D {
        width: parent.width
        height: parent.height
        freeTop: root.sceneryTop
        freeBottom: root.sceneryBottom
        keepsToBand: true
        spin: root.screen.wheel
        shown: root.wheelShown
        ground: root.ground
        coversGround: root.sceneryCovers
    }

    Item {
        anchors.fill: parent
        opacity: root.rehearsing ? 0.5 : 1 - root.wheelShown
        visible: opacity > 0
        // While it fades it is drawn from one picture of itself, over the wheel.
        layer.enabled: opacity < 1

        LimitsPanel {
            id: limits
            x: 12
            y: 8
            screen: root.screen
        }
        NumberStrip {
            x: 284
            y: 8
            width: 620
            height: 104
            model: root.screen.results
        }
        Button {
            objectName: "sidePage"
            x: 12
            y: 484
            width: 72
            height: 72
            visible: !root.screen.controls.hidden.includes("chips")
            enabled: root.screen.controls.betting
            onClicked: root.screen.OpenSidePAge()

            Chip {
                anchors.centerIn: parent
                amount: root.screen.chips.selected
            }
        }
        TableFelt {
            x: 100
            y: 128
            width: 1168
            height: 428
            table: root
            takesDrags: !root.screen.tierZoomed && !root.screen.sidePageOpen
            // Only the table beside its wheel lights what a spot covers.
            lightsPointed: false
        }
        SidePage {
            x: 4
            y: 560 - height
            // It stands below the limits, which it would hide.
            room: 560 - limits.y - limits.height - 8
            screen: root.screen
        }
        RacetrackPanel {
            table: root
            parked: Qt.rect(916, 8, 352, 104)
        }
    }
}
