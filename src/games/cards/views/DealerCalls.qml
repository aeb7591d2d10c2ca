import QtQuick
import Vesk.Ui
import Vesk.Cards

// What the voiced form of Andar Bahar shows over the table: the dealer's calls and the counted win.
Item {
    id: calls

    required property Item table
    readonly property QtObject screen: table.screen
    readonly property bool houseCardMoves: screen.deal.cards.length > 0 && screen.deal.landed === 0

    function call(words) {
        notice.text = words
        notice.flash(1)
    }

    onHouseCardMovesChanged: {
        if (houseCardMoves)
            call("House card")
        sides.flash(houseCardMoves ? 2 : 1)
    }

    Connections {
        target: calls.screen.countdown

        function onWarned() { calls.call("Last chance") }
        function onClosed() { calls.call("No more bets") }
    }
    Connections {
        target: calls.screen

        function onSwept() { glow.restart() }
        function onWinCountChanged() {
            if (calls.screen.winCount)
                count.text = "You win  " + calls.screen.winCount
        }
    }
    SequentialAnimation {
        id: glow
        loops: 3

        PropertyAction { target: calls.table; property: "glowing"; value: true }
        PauseAnimation { duration: 500 }
        PropertyAction { target: calls.table; property: "glowing"; value: false }
        PauseAnimation { duration: 500 }
    }

    Ribbon { id: notice; objectName: "notice"; x: 800 - width / 2; y: 102 }
    Ribbon { id: sides; x: 800 - width / 2; y: 246; height: 64; text: "Andar or Bahar?"; accent: "#3a3844" }
    Ribbon {
        id: count
        objectName: "winCount"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380
        height: 130
        accent: Theme.green
        shown: calls.screen.winCount !== ""
    }
}
