import QtQuick
import Vesk.Ui

// The cart at a glance. Its numbers light up as they are drawn.
Panel {
    id: ticket

    required property QtObject screen
    readonly property QtObject cart: screen.cart
    readonly property var drawn: Array.from(screen.bowl.marked)
    // The auto play panel stands where the two buttons are, which auto play has no use for.
    readonly property bool autoShown: screen.autoPlay.flag || screen.autoPlay.running

    width: 326
    height: 560

    Numeral { x: 14; y: 8; height: 36; text: "Your cart"; color: Theme.brassLight }
    Caption { x: parent.width - width - 14; y: 8; height: 36; text: "Ticket price " + ticket.screen.price }

    Column {
        x: 8
        y: 48
        spacing: 2

        Repeater {
            model: ticket.cart.rows

            Well {
                id: line

                required property var modelData

                width: 310
                height: 36
                radius: 8

                Row {
                    x: 4
                    y: 5
                    spacing: 1

                    Repeater {
                        model: line.modelData.bets

                        Rectangle {
                            required property int modelData
                            readonly property bool hit: ticket.drawn.includes(modelData + 1)

                            width: 25
                            height: 26
                            radius: 12.5
                            color: hit ? "#43ff54" : Theme.lacquerLight

                            Numeral { anchors.centerIn: parent; size: 18; text: parent.modelData + 1; color: parent.hit ? Theme.ink : Theme.ivory }
                        }
                    }
                }
                Numeral {
                    x: 264
                    width: 42
                    height: 36
                    size: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    text: "×" + line.modelData.quantity
                    color: Theme.brassLight
                }
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 12
        visible: ticket.cart.quantity === 0

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cart"; size: 56; color: Theme.brassDark }
        Label {
            horizontalAlignment: Text.AlignHCenter
            text: "Pick your numbers,\nenter a quantity and press Add."
            lineHeight: 1.25
            color: Theme.muted
        }
    }

    Grid {
        x: 8
        y: ticket.autoShown ? 432 : 446
        columns: 2
        spacing: 6

        Readout { width: 152; caption: "Tickets"; value: ticket.cart.quantity; valueName: "playCount" }
        Readout { width: 152; caption: "Amount"; value: ticket.cart.amountText; valueName: "playAmount" }
        Button {
            objectName: "cart"
            width: 152
            visible: !ticket.autoShown
            icon: "cart"
            text: "Edit cart"
            enabled: ticket.screen.controls.betting
            onClicked: ticket.screen.CartWindowSetActive()
        }
        Button {
            objectName: "results"
            width: 152
            visible: !ticket.autoShown
            icon: "report"
            text: "Results"
            enabled: ticket.screen.controls.info
            onClicked: ticket.screen.openWindow("results")
        }
    }
}
