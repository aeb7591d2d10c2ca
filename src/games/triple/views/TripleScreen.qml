import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Triple

GameFrame {
    id: root

    readonly property var boardColors: ["#6a35c2", "#128a4c", "#c41e32"]

    title: screen.jackpot ? "Triple Jackpot" : "Triple Chance"
    tint: screen.jackpot ? "#45207c" : "#701428"
    pattern: "rays"
    focusAt: -0.6
    hasBanner: screen.jackpot
    spotsActOnPress: true
    chipHoverSound: "chip-select"
    pages: [{ name: "payout", title: "Payout", content: payout }, { name: "rules", title: "Game rules", content: rules }]

    DigitWheel {
        id: wheel
        x: 12
        y: 2
        size: 482
        spin: root.screen.wheel
        faces: [{ inner: 0.735, colors: ["#c41e32", "#7d1020"], labelHeight: 0.52, labelAt: 0.4 },
                { inner: 0.5, colors: ["#128a4c", "#0a5530"] },
                { inner: 0.27, colors: ["#6a35c2", "#3c1b7a"], labelAt: 0.56 }]

        JackpotSphere {
            anchors.centerIn: parent
            visible: root.screen.jackpot
            size: wheel.hubSize
            spin: wheel.spin
        }
        Sphere {
            anchors.centerIn: parent
            visible: !root.screen.jackpot
            size: wheel.hubSize
            color: "#5a1420"
            collar: true
            text: wheel.text
            textSize: 52
        }
    }
    ResultStrip {
        x: 12
        y: 484
        width: 482
        height: 74
        model: root.screen.results
        delegate: NumberResult { parts: modelData.digits.slice(1) + "·" + modelData.digits.slice(2) }
    }

    Item {
        id: drawer
        x: 506
        y: 8
        width: 630
        height: 550
        clip: true

        TripleSummary {
            anchors.fill: parent
            visible: root.screen.panels.positions[2] < 1
            table: root
            digits: wheel.text
        }
        TripleBoard { table: root; board: 2 }
        TripleBoard { table: root; board: 1 }
        TripleBoard { table: root; board: 0 }
    }

    Column {
        x: 1144
        y: 8
        spacing: 8

        Repeater {
            model: 3

            BoardToggle {
                required property int index

                table: root
                board: index
            }
        }
    }

    Component {
        id: payout

        PayTable {
            readonly property var multipliers: root.screen.jackpot ? [1, 2, 3, 4] : [1]

            headings: ["Bet"].concat(root.screen.jackpot ? multipliers.map(times => times + "x") : ["Pays"])
            rows: root.screen.boards.map(board => [board.name].concat(multipliers.map(times => board.pay * times)))
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Three wheels draw a number from 000 to 999: the outer wheel its first digit, the inner wheel its last.",
                "A single bet wins on the last digit, a double bet on the last two digits, and a triple bet on all three.",
                "Choose a chip, open a board and touch the numbers. The arrows stake a whole row or column, and a lucky pick replaces the board's stakes by random ones.",
                root.screen.timed ? "Your bets are sent by themselves five seconds before the draw." : "Press Play to send your bets and turn the wheels."
            ].concat(root.screen.jackpot ? ["Every win is multiplied by the figure on the jackpot sphere."] : [])
        }
    }
}
