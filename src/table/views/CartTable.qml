import QtQuick
import Vesk.Ui

// The rows of a Cart under their headings. It scrolls when it is too low for them all.
Item {
    id: table

    required property QtObject cart
    // Draws what a row bets on, from the left. It reads the row as `parent.row`.
    required property Component betCell
    property string betTitle: "Bet"
    property string emptyText: "Your cart is empty."
    property real rowHeight: 50

    readonly property real quantityX: width - 190
    readonly property real amountX: width - 138

    component Heading: Caption {
        horizontalAlignment: Text.AlignHCenter
        color: Theme.brassLight
    }

    Heading { x: 10; text: table.betTitle }
    Heading { x: table.quantityX; width: 52; text: "Qty" }
    Heading { x: table.amountX; width: 80; text: "Amount" }

    ListView {
        id: list
        anchors.fill: parent
        anchors.topMargin: 24
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: table.cart.rows
        onCountChanged: Qt.callLater(positionViewAtEnd)

        delegate: Rectangle {
            id: line

            required property int index
            required property var modelData
            readonly property string text: `${modelData.option} ${modelData.bets.join("-")} x${modelData.quantity}`.trim()

            objectName: "cart:" + index
            width: list.width
            height: table.rowHeight
            radius: 8
            color: index % 2 ? "#14ffffff" : "#50000000"

            Loader {
                readonly property var row: line.modelData

                x: 10
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: table.betCell
            }
            Numeral { x: table.quantityX; width: 52; height: parent.height; size: 26; text: line.modelData.quantity }
            Numeral { x: table.amountX; width: 80; height: parent.height; size: 26; text: line.modelData.amount; color: Theme.brassLight }
            Button {
                objectName: "removeRow:" + line.index
                x: parent.width - width - 6
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(48, parent.height - 2)
                icon: "close"
                sound: "cart-remove"
                onClicked: table.cart.RemoveRow(line.index)
            }
        }
    }
    Rectangle {
        x: parent.width - width
        y: list.y + list.visibleArea.yPosition * list.height
        width: 4
        height: list.visibleArea.heightRatio * list.height
        radius: 2
        color: Theme.brass
        visible: list.contentHeight > list.height
    }
    Column {
        anchors.centerIn: list
        visible: list.count === 0
        spacing: 8

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cart"; size: 44; color: Theme.brassDark }
        Label { text: table.emptyText; color: Theme.muted }
    }
}
