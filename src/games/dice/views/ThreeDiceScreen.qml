import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Dice

GameFrame {
    id: root

    readonly property var dieColors: ["#c4162a", "#f4ecd6", "#1657b8"]

    title: "Three Dice"
    drawnInPlace: true
    tint: "#0e6a42"
    focusAt: -0.7
    playerCaption: "PlayId: "
    choosesChips: true
    chipHoverSound: "chip-select"
    hasBanner: false
    buttonSounds: ({ level: "button" })
    pages: [{ name: "rules", title: "Game rules", content: rules }, { name: "payout", title: "Payout", content: payout }]
    resultCellWidth: 160
    // A ticket's row shows the tens die first, then the units and the hundreds.
    resultCell: ThrownDice {
        objectName: parent.cellName + ":dice"
        digits: parent.row.result
        order: [1, 2, 0]
        colors: root.dieColors
        size: 28
    }

    Glow { x: -16; y: 20; width: 384; height: 340; color: "black" }
    DiceTray {
        x: 4
        width: 344
        height: 324
        dice: root.screen.dice
        colors: root.dieColors
    }
    Label {
        objectName: "limits"
        x: 12
        y: 324
        width: 328
        height: 24
        horizontalAlignment: Text.AlignHCenter
        text: root.screen.limits.length > 0 ? `Min: ${root.screen.limits[0].min}      Max: ${root.screen.limits[0].max}` : ""
        strong: true
    }
    // The history and the board change only with a result or a stake; painted once, they stay still beside the
    // tumbling dice, which have the window drawn anew in every frame.
    Still {
        x: 12
        y: 352
        width: 328
        height: 205

        DiceStrip {
            anchors.fill: parent
            model: root.screen.results
            colors: root.dieColors
        }
    }
    Still {
        id: board
        x: 350
        y: 7
        width: 920
        height: 550

        DiceBoard { table: root }
    }
    BetMask {
        anchors.fill: board
        screen: root.screen
    }

    Component {
        id: payout

        Row {
            id: tables

            function row(title, name, matches) {
                return [title, root.screen.odds(name, matches ?? 1)]
            }

            PayTable {
                width: tables.width / 2
                height: tables.height
                note: "A winning stake is returned as well."
                rows: [tables.row("Small, Big, Odd, Even", "SMALL"), tables.row("A chosen trio", "1-1-1"),
                       tables.row("Any trio", "123456"), tables.row("A chosen double", "1-1"),
                       tables.row("Two dice", "1-2"), tables.row("A number on one die", "ONE", 1),
                       tables.row("A number on two dice", "ONE", 2), tables.row("A number on three dice", "ONE", 3)]
            }
            PayTable {
                width: tables.width / 2
                height: tables.height
                note: "A trio counts towards its total."
                rows: [4, 5, 6, 7, 8, 9, 10].map(total => tables.row(`Total ${total} or ${21 - total}`, String(total)))
            }
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Pick a chip and press the spots that you want to bet on. A long press takes a chip off again.",
                "Three dice are thrown. Small wins on a total of 4 to 10 and Big on 11 to 17. Small, Big, Odd and Even all lose to a trio.",
                "A double needs its number on at least two dice, a trio on all three. Two dice wins when both of its numbers show.",
                "A single number pays more the more dice show it."
            ]
        }
    }
}
