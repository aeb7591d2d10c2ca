import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Roulette

RouletteTableFrame {
    id: root

    readonly property real focused: screen.wheel.focus
    property real enlarged: screen.zoomed ? 1 : 0

    Behavior on enlarged { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    component ZoomedAction: Button {
        // What the game says this control may do now.
        property bool acts: true

        width: 80
        height: 64
        stacked: true
        enabled: acts || root.screen.controls.answering.includes(objectName)
        dimmed: !acts
        sound: root.buttonSounds[objectName] ?? ""
    }

    title: "American Roulette"
    // The wheel draws the ground under itself and all around it between the bars, wherever it stands, while
    // the enlarged felt does not fade it.
    sceneryCovers: enlarged === 0
    spotsFollowPointer: focused === 0
    tint: "#153f73"
    chipsGrowOnHover: true
    chipSize: screen.zoomed ? 78 : 60
    buttonSounds: ({ auto: "button", autoClose: "button" })
    ownRules: ["The wheel has a 0 and a 00. Neither is red or black, odd or even."]
    // The number comes once the camera is back at the table: over the wheel, where it hides no bet.
    resultPanel.x: 190 - resultPanel.width / 2
    resultPanel.y: 306 - resultPanel.height / 2

    scenery: Wheel3D {
        readonly property real parked: 1 - root.focused

        x: -450 * parked
        y: 8 * parked
        width: parent.width
        height: parent.height
        // Where it stands once the camera has come to it.
        freeTop: root.sceneryTop
        freeBottom: root.sceneryBottom
        scale: 1 + (360 / wheelWidth - 1) * parked
        opacity: 1 - root.enlarged
        spin: root.screen.wheel
        ground: root.ground
        coversGround: root.sceneryCovers
    }

    // The table gives way to the wheel as the camera moves in. The wheel beside it has the window drawn anew in
    // every frame, so the table is drawn from one picture of itself, painted again only when something in it
    // changes; the picture also fades, over the wheel, as one.
    Still {
        x: root.focused * 900
        width: parent.width
        height: parent.height
        // Kept painted through the close-up, in which little changes on the table: the result, whose frame
        // paints the picture again as the camera sets off, so that the busier frames after it need not. Were it
        // not painted unseen, showing it again would also cost its first frame a pass over every item in it.
        shown: Theme.rehearsing ? 0.5 : 1 - root.focused
        keptPainted: true

        LimitsPanel {
            x: 12
            y: 8
            screen: root.screen
        }
        // The enlarged felt stands where these are.
        StatisticsPanel {
            x: 284
            y: 8
            opacity: 1 - root.enlarged
            visible: opacity > 0
            statistics: root.screen.statistics
        }
        NumberStrip {
            x: 856
            y: 8
            opacity: 1 - root.enlarged
            visible: opacity > 0
            width: 412
            height: 104
            model: root.screen.results
            inkedNumerals: true
        }
        // Enlarged, it keeps its width and grows in height only, over the panels above it.
        TableFelt {
            id: felt
            x: 372
            y: 160 - 76 * root.enlarged
            width: 896
            height: 340
            transform: Scale { yScale: 1 + 0.4 * root.enlarged }
            table: root
        }
        // The enlarged felt leaves only the column at its left free, where the wheel stood.
        Numeral {
            objectName: "payoutText"
            x: root.screen.zoomed ? 12 : 372
            y: root.screen.zoomed ? 452 : 516
            text: felt.hoveredTupple > 0 ? "Payout : " + root.screen.payoutsRatio(felt.hoveredTupple, ":") : ""
            color: Theme.brassLight
        }
        // The bar's last bet, double-up, delete and history, while the enlarged felt has their room.
        Row {
            x: 12
            y: 372
            spacing: 8
            visible: root.screen.zoomed

            ZoomedAction {
                objectName: "lastBet"
                visible: root.screen.controls.lastBetShown
                icon: "repeat"
                text: "Last bet"
                acts: root.screen.controls.lastBet
                onClicked: root.screen.OnClickLastBet()
            }
            ZoomedAction {
                objectName: "doubleUp"
                visible: root.screen.controls.doubleUpShown
                icon: "double"
                text: "Double"
                acts: root.screen.controls.doubleUp
                onClicked: root.screen.DoubleBet()
            }
            ZoomedAction {
                objectName: "remove"
                icon: "remove"
                text: "Remove"
                selected: root.screen.removing
                acts: root.screen.controls.remove
                onClicked: root.screen.RemoveBet()
            }
            ZoomedAction {
                objectName: "history"
                icon: "history"
                text: "History"
                acts: root.screen.controls.history
                onClicked: root.screen.openWindow("history")
            }
        }
        Grid {
            x: 12
            y: 508
            columns: 2
            spacing: 8
            enabled: root.screen.controls.betting

            Button {
                objectName: "ZoomTableButton"
                text: "Zoom"
                selected: root.screen.zoomMode
                onClicked: root.screen.ZoomTableImage()
            }
            Button {
                objectName: root.screen.zoomed ? "ZoomOutButton" : "ZoomInButton"
                visible: root.screen.zoomMode
                icon: root.screen.zoomed ? "zoom-out" : "zoom-in"
                onClicked: root.screen.zoomed ? root.screen.ZoomOutTabelARoulette() : root.screen.ZoomInTabelARoulette()
            }
        }
    }
}
