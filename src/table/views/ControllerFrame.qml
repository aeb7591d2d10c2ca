import QtQuick
import Vesk.Ui
import Vesk.Table

// The frame of a JACKPOT_GAMECONTROLLER: its win pop-up names the plain amount at once, and its chips
// carry their whole amounts. Its buttons click, and the history as it closes; Play and the last bet click
// in the controller, for the countdown and auto play press them too.
GameFrame {
    buttonSounds: ({ history: "button", closeHistory: "button", undo: "button", doubleUp: "button", exit: "button" })
    bannerAmount: Number(screen.totalWin)
    banner.amountDelay: 0
    chipLabel: amount => String(amount)
}
