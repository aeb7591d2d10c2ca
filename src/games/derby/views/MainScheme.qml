import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Derby

// Three rows of jerseys, and the cart.
Item {
    id: scheme

    required property QtObject screen
    required property Item shortcuts
    readonly property var silks: screen.silks

    function add() {
        screen.AddToCart(entry.quantity)
    }

    anchors.fill: parent

    Panel {
        x: 12
        y: 6
        width: 780
        height: 440
        border.color: Theme.brass

        Repeater {
            model: ["First", "Second", "Third"]

            Item {
                id: place

                required property int index
                required property string modelData

                x: 14
                y: 8 + index * 116

                Numeral { height: 30; text: place.modelData + " place"; size: 26; color: Theme.brassLight }
                Repeater {
                    model: scheme.silks

                    HorseToggle {
                        required property int index
                        required property var modelData

                        objectName: `spot:${place.modelData.toLowerCase()}-${modelData.label}`
                        x: index * 75.6
                        y: 31
                        width: 71
                        height: 80
                        silks: modelData
                        selected: scheme.screen.mainBet[place.index] === index
                        enabled: selected || !scheme.screen.mainBet.includes(index)
                        onClicked: scheme.screen.toggle(place.index, index)
                    }
                }
            }
        }
        Button {
            objectName: "luckyPick"
            x: 14
            y: 370
            height: 56
            icon: "shuffle"
            text: "Lucky pick"
            onClicked: scheme.screen.LPButtonClick()
        }
        Well {
            x: 178
            y: 370
            width: 282
            height: 56

            Jerseys { x: 8; y: 7; size: 42; silks: scheme.silks; horses: scheme.screen.mainBet }
            Numeral {
                objectName: "playOption"
                x: 144
                width: 132
                height: 56
                size: 24
                text: scheme.screen.playOptionName || "Pick horses"
                color: scheme.screen.playOptionName ? Theme.ivory : Theme.muted
            }
        }
        CartEntry {
            id: entry
            x: parent.width - width - 14
            y: 370
            quantity: "1"
            onAdded: scheme.add()
            Component.onCompleted: field.Keys.forwardTo = [scheme.shortcuts]
        }
    }

    Panel {
        x: 12
        y: 454
        width: 780
        height: 104

        Caption { x: 14; y: 6; text: "Last winners" }
        Jerseys { objectName: "winners"; x: 12; y: 32; size: 62; silks: scheme.silks; horses: scheme.screen.results[0] ?? [-1, -1, -1] }
        Caption { x: 222; y: 6; text: "Latest races" }
        ResultStrip {
            x: 220
            y: 30
            width: 548
            height: 64
            entryHeight: 55
            spacing: 14
            model: scheme.screen.results

            delegate: Jerseys {
                required property int index
                required property var modelData

                objectName: "strip:" + index
                size: 39
                spacing: 1
                silks: scheme.silks
                horses: modelData
            }
        }
    }

    Panel {
        x: 802
        y: 6
        width: 466
        height: 552
        border.color: Theme.brass

        CartTable {
            anchors.fill: parent
            anchors.margins: 10
            rowHeight: 48
            cart: scheme.screen.cart
            emptyText: "Pick horses and add them to your cart."

            betCell: Row {
                readonly property var bet: parent.row

                spacing: 8

                Jerseys { size: 38; silks: scheme.silks; horses: parent.bet.bets }
                Label { height: 38; size: 15; text: parent.bet.option }
            }
        }
    }
}
