import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Roulette

// The felt and its tools, which both multi-wheel screens have below their own band of 190 pixels.
ControllerFrame {
    id: frame

    property bool tracking: false
    // Something opaque lies over the whole board, which then need not be drawn.
    property bool covered: false
    // The history row whose numbers are shown; -1 for none.
    property int popUpRow: -1
    readonly property bool betting: screen.controls.betting

    tint: backgrounds.cloth
    // The chips keep their colours, and turn red while presses delete stakes.
    removingTint: Qt.rgba(1, 0, 0, 1)
    // Whether the cloth chosen on an earlier visit comes back.
    property alias restoresBackground: backgrounds.restoresChoice

    pages: [{ name: "payout", title: "Payout", content: payout }, { name: "rules", title: "Game rules", content: rules }]
    // A win shows in the top bar's readout alone.
    hasBanner: false
    resultCell: Button {
        objectName: "row:" + parent.row.index + ":result"
        width: 110
        height: 38
        visible: text !== ""
        text: parent.row.result
        onClicked: frame.popUpRow = parent.row.index
    }
    onBettingChanged: tracking = false
    Keys.onSpacePressed: screen.playFirstWheelOnly()

    Item {
        anchors.fill: parent
        visible: !frame.covered

        Column {
            x: 10
            y: 200
            width: 210
            spacing: 12

            OddEvenButtons {
                screen: frame.screen
                buttonWidth: 100
            }
            Button {
                objectName: "board:racetrack"
                width: parent.width
                height: 54
                text: "Racetrack"
                display: true
                enabled: frame.betting
                selected: frame.tracking
                onClicked: frame.tracking = !frame.tracking
            }
            Panel {
                width: parent.width
                height: 160

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    text: "Wheels in play"
                }
                Numeral {
                    objectName: "wheelCount"
                    y: 32
                    width: parent.width
                    text: frame.screen.wheelsOn.filter(on => on).length
                    size: 64
                }
                Numeral {
                    objectName: "payoutText"
                    y: 112
                    width: parent.width
                    text: felt.pointed ? frame.screen.payoutText(felt.pointed.modelData.numbers.length) : ""
                    color: Theme.brassLight
                }
            }
            BackgroundChoice { id: backgrounds }
        }
        Felt {
            id: felt
            x: 234
            y: 206
            width: 1036
            height: 350
            table: frame
            trophies: frame.screen.trophies
            pointedGroup: track.pointed
        }
        Rectangle {
            x: felt.x - 4
            y: felt.y + felt.height - height + 4
            width: felt.width + 8
            height: 200
            radius: 100
            color: Theme.lacquerDark
            visible: frame.tracking

            PressArea { hoverEnabled: true }
            Racetrack {
                id: track
                anchors.fill: parent
                table: frame
                // A section lights its numbers on the felt alone; a neighbour group on both.
                lightsSections: false
            }
        }
        BetMask {
            anchors.fill: felt
            anchors.margins: -6
            screen: frame.screen
        }
    }
    Connections {
        target: frame.screen

        function onWindowChanged() { frame.popUpRow = -1 }
    }
    Loader {
        parent: frame
        z: 1
        anchors.fill: parent
        active: frame.popUpRow >= 0
        sourceComponent: WheelResults {
            boxes: frame.popUpRow < 0 ? [] : frame.screen.resultpopop(frame.popUpRow)
            onCloseRequested: frame.popUpRow = -1
        }
    }

    Component {
        id: payout

        RoulettePays { screen: frame.screen }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "Every wheel draws its own number from 0 to 36. Your chips play on each wheel that is switched on, so a chip of 10 on three wheels costs 30.",
                "Touch a wheel's letter to switch it on or off. At least one wheel always plays, and all are on again after the draw.",
                "Touch a number to put your chip on it, or a line or corner to cover the numbers that meet there. A long press takes one chip off again.",
                "Odd and Even put a chip on each odd or even number. The racetrack covers neighbours on the wheel."
            ]
        }
    }
}
