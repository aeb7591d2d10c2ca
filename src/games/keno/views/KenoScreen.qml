import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Keno

GameFrame {
    id: root

    title: "Keno"
    tint: "#233a94"
    pattern: "rays"
    focusAt: -0.7
    actions: screen.timed ? ["clear", "lastBet"] : ["clear", "lastBet", "auto"]
    // The pay scheme behind the info button; Play and the cart sound in the game, for the countdown sends too.
    buttonSounds: ({ info: "button" })
    pages: [{ name: "results", title: "Results", content: results }, { name: "payout", title: "Payout", content: payout }]
    resultCellWidth: 320
    detailHoverScale: 1.5
    banner.anchors.horizontalCenterOffset: -424
    banner.anchors.verticalCenterOffset: -110


    KenoBowl { x: 12; y: 2; bowl: root.screen.bowl }
    KenoBoard { x: 360; y: 2; screen: root.screen }
    KenoTicket { x: 942; y: 2; screen: root.screen }

    tools: [
        LuckyPick {
            rightPadding: 20
            surface: root
            enabled: root.screen.controls.betting
            onPicked: count => root.screen.LuckyPickOnClick(count)
        },
        CartEntry {
            height: 64
            quantity: "1"
            enabled: root.screen.controls.betting
            onAdded: quantity => root.screen.AddToCart(quantity)
        }
    ]

    overlay: Dialog {
        visible: root.screen.cartOpen
        title: "Cart"
        panelWidth: 760
        panelHeight: 664
        onCloseRequested: root.screen.cartOpen = false

        header: Button {
            objectName: "removeAll"
            icon: "clear"
            text: "Remove all"
            sound: "cart-remove"
            enabled: root.screen.cart.quantity > 0
            onClicked: root.screen.cart.ClearCart()
        }

        CartTable {
            anchors.fill: parent
            cart: root.screen.cart
            betTitle: "Numbers"
            betCell: Row {
                id: numbers

                readonly property var bets: parent.row.bets

                spacing: 5

                Repeater {
                    model: numbers.bets

                    KenoBall {
                        required property int modelData

                        size: 44
                        number: modelData + 1
                    }
                }
            }
        }
    }

    Loader {
        id: datePicker
        parent: root
        anchors.fill: parent
        z: 1
        active: false
        focus: active
        sourceComponent: DatePicker {
            picker: sheetDate
            onCloseRequested: datePicker.active = false
            onChosen: (text, parts) => {
                root.screen.ResultSheet(...parts, text)
                datePicker.active = false
            }
        }
    }
    // What the picker read last stays for its next opening, whose fields begin empty. The close of betting
    // leaves the picker open.
    DatePickerScript { id: sheetDate }
    Component {
        id: results

        KenoResults {
            screen: root.screen
            onDateWanted: datePicker.active = true
        }
    }
    Component {
        id: payout

        KenoPays { scheme: root.screen.scheme }
    }
}
