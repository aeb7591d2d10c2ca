import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Roulette

GameFrame {
    id: root

    title: "Electronic Roulette"
    playerText: Terminal.userName
    tint: backgrounds.cloth
    actions: ["remove", "clear", "lastBet"]
    // A chip is taken as the pointer goes down on it.
    chipsActOnPress: true
    // The rack's chips keep their short names; a stake on the table shows its whole amount.
    boardChipLabel: amount => String(amount)
    // Play, Last bet, Double, Clear and History click in the game, and only when they find stakes, a last
    // bet or rows to act on. A ticket's detail tells the time of its draw.
    detailShowsDraw: true
    pages: [{ name: "rules", title: "Game rules", content: rules }, { name: "tiers", title: "Tiers", content: tiers },
            { name: "payout", title: "Payout", content: payout }]
    infoPage: "rules"
    banner.anchors.verticalCenterOffset: 168
    banner.anchors.horizontalCenterOffset: 230

    ResultColumn {
        x: 8
        y: 8
        width: 72
        height: 548
        model: root.screen.results
        marksNewest: root.screen.controls.betting || root.screen.trophy >= 0
    }
    FlatWheel {
        objectName: "result"
        x: 80
        y: 12
        size: 292
        spin: root.screen.wheel
    }
    BackgroundChoice {
        id: backgrounds
        x: 226 - width / 2
        y: 356
    }
    LimitsPanel {
        x: 88
        y: 452
        width: 280
        screen: root.screen
    }
    Felt {
        id: felt
        x: 376
        y: 16
        width: 896
        height: 352
        table: root
        trophies: root.screen.trophy < 0 ? [] : [root.screen.trophy]
        pointedGroup: track.pointed
        groupLights: track.litNumbers
    }
    Racetrack {
        id: track
        // A section lights nothing; a number with its neighbours lights all five.
        lightsSections: false
        x: 376
        y: 388
        width: 896
        height: 168
        table: root
    }
    // The felt and the racetrack take nothing from the last seconds before a draw until the next round.
    BetMask {
        x: felt.x - 6
        y: felt.y - 6
        width: felt.width + 12
        height: track.y + track.height - felt.y + 12
        screen: root.screen
    }
    HoverHandler {
        id: pointer
    }
    // The figures of the cell under the pointer, 35 to the right of it and 35 below, following it; on its
    // other side where the window would cut the box off.
    Panel {
        id: tooltip

        readonly property Item cell: felt.pointed
        // A finger on a cell holds it without a pointer that hovers.
        readonly property point at: pointer.hovered ? pointer.point.position
                                                    : cell ? cell.mapToItem(root.boardArea, cell.width / 2, cell.height / 2)
                                                           : Qt.point(0, 0)
        // Where the window ends, in the board's terms.
        readonly property real windowRight: root.width - root.boardArea.x
        readonly property real windowBottom: root.height - root.boardArea.y

        objectName: "tooltipBox"
        z: 10
        x: at.x + 35 + width <= windowRight ? at.x + 35 : at.x - 35 - width
        y: at.y + 35 + height <= windowBottom ? at.y + 35 : at.y - 35 - height
        width: 160
        height: 115
        radius: 8
        visible: cell !== null && root.screen.controls.betting

        Label {
            objectName: "tooltip"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 6
            size: 16
            lineHeight: 0.98
            text: tooltip.cell?.stake >= 0 ? root.screen.tooltipTxt(tooltip.cell.spot) : ""
        }
    }

    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "The ball comes to rest on one of the numbers from 0 to 36. Every bet that covers it wins.",
                "Touch a number to put your chip on it, or a line or corner to cover the numbers that meet there. A long press takes one chip off again.",
                "Last bet lays your previous stakes again, and Double doubles them.",
                root.screen.timed ? "Your bets are sent by themselves five seconds before the draw."
                                  : "Press Play to send your bets and spin the wheel."
            ]
        }
    }
    Component {
        id: tiers

        RulesPage {
            paragraphs: [
                "The oval shows the numbers in the order of the wheel. Touch one to put a chip on it and on its two neighbours to either side.",
                "Tiers covers the twelve numbers from 27 to 33 with six chips, and Voisins the seventeen from 22 to 25 with nine.",
                "Orphelins covers the eight numbers between them with five chips, and Zero the seven from 12 to 15 with four."
            ]
        }
    }
    Component {
        id: payout

        RoulettePays { screen: root.screen }
    }
}
