import QtQuick
import Vesk.Ui
import Vesk.Table

GameFrame {
    id: root

    readonly property var digitColors: screen.jackpot
        ? ["#310863", "#D67005", "#0065C6", "#B5A102", "#31B939", "#EC0F68", "#6E509F", "#D90B08", "#DC6C05", "#088E9C"]
        : Array.from({ length: 10 }, (_, digit) => digit % 2 ? "#c41e32" : "#1b56b8")
    readonly property var numbers: screen.boards[0]

    title: screen.jackpot ? "Single Jackpot" : "Single Target"
    tint: screen.jackpot ? "#5e1758" : "#143a7c"
    pattern: "rays"
    focusAt: -0.55
    showsMeridiem: !screen.jackpot
    // The terminal's number stands alone.
    playerCaption: ""
    hasBanner: screen.jackpot
    hasCountdownRing: screen.jackpot
    spotsActOnPress: true
    chipsActOnPress: true
    chipHoverSound: "chip-select"
    pages: [{ name: "payout", title: "Payout", content: payout }, { name: "rules", title: "Game rules", content: rules }]

    Connections {
        target: root.screen

        function onWindowChanged() {
            if (root.pages.some(page => page.name === root.screen.window))
                root.infoPage = root.screen.window
        }
        function onResultShown(digit) {
            popUp.text = digit
            popping.restart()
        }
    }

    DigitWheel {
        id: wheel
        x: 16
        y: 6
        size: 552
        spin: root.screen.wheel
        faces: [{ inner: 0.5, colors: root.digitColors, labelHeight: 0.54, labelAt: 0.46 }]

        Ring {
            size: wheel.hubSize
            labels: Array(20).fill("")
            colors: ["#e8c46a", "#2a1608"]
            inner: 0.62

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 2400
                loops: Animation.Infinite
            }
        }
        JackpotSphere {
            anchors.centerIn: parent
            visible: root.screen.jackpot
            size: 152
            spin: wheel.spin
        }
        Sphere {
            anchors.centerIn: parent
            visible: !root.screen.jackpot
            size: 152
            collar: true
            color: root.digitColors[wheel.text] ?? "#2a2730"
            text: wheel.text || "?"
            textSize: 100
        }
    }
    Sphere {
        id: popUp
        anchors.centerIn: wheel
        size: 236
        scale: 0
        collar: true
        color: root.digitColors[text] ?? Theme.red
        textSize: 168

        SequentialAnimation on scale {
            id: popping
            running: false

            NumberAnimation { from: 0.6; to: 1; duration: 350; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1600 }
            NumberAnimation { to: 0.6; duration: 200 }
            PropertyAction { value: 0 }
        }
    }
    Sphere {
        x: 20
        y: 476
        visible: root.screen.jackpot
        size: 80
        collar: true
        color: root.digitColors[wheel.text] ?? "#2a2730"
        text: wheel.text || "?"
    }

    ResultStrip {
        x: 596
        y: 14
        width: 666
        height: 76
        spacing: 5.5
        model: root.screen.results
        delegate: NumberResult {
            width: 60
            // The jackpot's older rows take their number's colour; the plain game's all look alike.
            upper: newest ? Theme.brassLight : root.screen.jackpot ? Qt.darker(root.digitColors[modelData.digits], 1.25)
                                                                   : Theme.lacquerLight
        }
    }
    Grid {
        x: 596
        y: 106
        columns: 5
        spacing: 14

        Repeater {
            model: 10

            DigitSpot {
                required property int index

                width: 122
                height: 180
                table: root
                spot: index
                label: index
                color: root.digitColors[index]
            }
        }
    }
    Well {
        x: 596
        y: 496
        width: root.screen.jackpot ? 394 : 666
        height: 54
        color: Qt.alpha(Theme.well, 0.8)

        Label {
            x: 18
            height: parent.height
            text: root.numbers.limits
            color: Theme.muted
        }
        Numeral {
            x: parent.width - width - 18
            height: parent.height
            text: "Pays " + root.numbers.pay
            color: Theme.brassLight
        }
    }
    OddEvenButtons {
        x: 1004
        y: 496
        visible: root.screen.jackpot
        screen: root.screen
        buttonWidth: 122
        spacing: 14
        // The chip is heard when the stakes go on.
        sound: ""
    }

    Component {
        id: payout

        PayTable {
            headings: root.screen.jackpot ? ["Jackpot", "10 points win"] : ["Bet", "Pays"]
            rows: root.screen.jackpot ? [1, 2, 3, 4].map(times => [times + "x", root.numbers.pay * 10 * times])
                                      : [["The drawn number", root.numbers.pay]]
            note: "Only the drawn number wins."
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "The wheel draws one number from 0 to 9.",
                "Choose a chip and touch the numbers that you think will come. Each touch adds the chip.",
                root.screen.timed ? "Your bets are sent by themselves five seconds before the draw." : "Press Play to send your bets and turn the wheel."
            ].concat(root.screen.jackpot ? ["Odd and Even put the chip on each of their five numbers.", "Every win is multiplied by the figure on the jackpot sphere."] : [])
        }
    }
}
