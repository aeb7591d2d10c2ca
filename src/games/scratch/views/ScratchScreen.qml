import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Scratch

GameFrame {
    id: root

    readonly property var card: screen.cards[screen.chosen] ?? { name: "", price: "" }
    // The history row whose result window is open.
    property var lookedUp: null

    title: "Scratch card"
    tint: "#6d1758"
    pattern: "lattice"
    actions: ["auto"]
    playText: "Buy"
    hasCountdown: false
    pages: [{ name: "rules", title: "Game rules", content: rules }]
    banner.anchors.horizontalCenterOffset: -23
    banner.anchors.verticalCenterOffset: -120
    resultCellWidth: 270
    resultCell: Button {
        objectName: "lookUp:" + parent.row.index
        width: 262
        text: root.screen.cardName(parent.row.index) + "   " + parent.row.result
        onClicked: {
            root.lookedUp = parent.row
            root.screen.ShowResults(parent.row.index)
        }
    }

    CardShelf { x: 12; y: 2; screen: root.screen }
    ScratchCard { x: 322; y: 2; screen: root.screen; name: root.card.name; price: root.card.price }
    Panel {
        x: 922
        y: 2
        width: 346
        height: 560

        Numeral { objectName: "prizeTitle"; x: 14; y: 10; width: 318; height: 40; size: 34; text: root.card.name; color: Theme.brassLight }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 52; text: "Prizes and winning numbers" }
        PrizeList {
            anchors.fill: parent
            anchors.margins: 12
            anchors.topMargin: 84
            model: root.screen.prizes
        }
    }

    // The bottom bar has room for it, where it covers nothing but the hint.
    autoPanel.x: 12
    autoPanel.y: height - 79

    tools: Label {
        height: 64
        leftPadding: 6
        visible: !root.autoPanel.visible
        text: "A ticket wins when its number ends with a winning number."
        size: 18
        color: Theme.muted
    }

    Loader {
        parent: root
        anchors.fill: parent
        z: 1
        active: root.lookedUp !== null
        focus: active
        sourceComponent: Dialog {
            title: "Scratch Number: " + root.lookedUp?.result
            panelHeight: 470
            closeName: "closeResults"
            onCloseRequested: {
                root.lookedUp = null
                root.screen.closeResults()
            }

            PrizeList {
                anchors.fill: parent
                prefix: "drawn"
                model: root.screen.lookedUp
            }
            Label {
                anchors.centerIn: parent
                visible: root.screen.lookingUp
                text: "The prizes are on their way."
                size: 20
                color: Theme.muted
            }
        }
    }
    Connections {
        target: root.screen

        function onWindowChanged() {
            root.lookedUp = null
            root.screen.closeResults()
        }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Choose a price and one of its cards, then press Buy.",
                "Rub the silver away with your finger. Once half of it is gone, the rest comes off by itself.",
                "Your ticket wins when its number ends with one of the card's winning numbers. Each prize stands beside its numbers.",
                "A win is credited to your account even if you leave the ticket unscratched.",
                "Auto buys and scratches as many tickets as you ask for."
            ]
        }
    }
}
