import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Fun

ControllerFrame {
    id: root

    title: "Fun Target"
    tint: "#0c5a66"
    pattern: "rays"
    actions: ["undo", "clear", "lastBet", "auto"]
    hasCountdownRing: false
    // Beside the wheel, so that the number and its multiplier stay in view, and under the plaque's heading.
    banner.anchors.horizontalCenterOffset: 424
    banner.anchors.verticalCenterOffset: -47

    component Plaque: Panel {
        property alias caption: heading.text

        y: 60
        width: 370
        height: 300

        Numeral {
            id: heading
            y: 12
            width: parent.width
            size: 32
            color: Theme.brassLight
        }
    }

    DigitWheel {
        id: wheel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        size: 428
        spin: root.screen.wheel
        faces: [{ inner: 0.4, colors: ["#c41e32", "#d9820c", "#14874a", "#1f5fc4", "#8a2fc4"], labelHeight: 0.44, labelAt: 0.54 }]

        JackpotWheel {
            anchors.centerIn: parent
            size: wheel.hubSize
            spin: wheel.spin
        }
    }

    Plaque {
        x: 24
        caption: "Last 10 results"

        Grid {
            objectName: "strip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            columns: 5
            spacing: 8

            // The newest result stands last.
            Repeater {
                model: 10

                Well {
                    id: slot

                    required property int index
                    readonly property var result: root.screen.results[9 - index]

                    width: 60
                    height: 66

                    Loader {
                        active: slot.result !== undefined
                        sourceComponent: NumberResult {
                            width: slot.width
                            height: slot.height
                            index: 9 - slot.index
                            modelData: slot.result ?? { digits: "", multiplier: "" }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "limits"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            text: root.screen.started ? root.screen.limitText(0) : ""
            size: 18
            color: Theme.muted
        }
    }
    Plaque {
        x: parent.width - width - 24
        caption: "The drawn number pays"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 14

            Repeater {
                model: ["#1f5fc4", "#14874a", "#8a2fc4", "#d9820c"]

                Column {
                    required property int index
                    required property string modelData

                    spacing: 8

                    Sphere { size: 72; collar: true; color: parent.modelData; text: parent.index + 1 + "x" }
                    Numeral { width: 72; size: 42; text: Number((root.screen.pay * (parent.index + 1)).toPrecision(7)) }
                }
            }
        }
        OddEvenButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 224
            buttonWidth: 160
            screen: root.screen
        }
    }

    Row {
        id: cells
        anchors.horizontalCenter: parent.horizontalCenter
        y: 432
        spacing: 8

        Repeater {
            model: 10

            BetSpot {
                id: cell

                required property int index

                width: 116
                height: 126
                table: root
                spot: index
                label: index
                hasSecondary: true

                HoverHandler { id: hover }
                NumberBox {
                    anchors.fill: parent
                    number: cell.index
                    amount: cell.stake
                    lit: cell.lit
                    down: cell.pressed
                    hovered: hover.hovered && root.screen.controls.betting
                }
            }
        }
    }
    BetMask {
        anchors.fill: cells
        screen: root.screen
    }
}
