import QtQuick
import Vesk.Ui
import Vesk.Table

// The frame of a JACKPOT_GAMECONTROLLER: its win pop-up names the plain amount at once, and its chips
// carry their whole amounts.
GameFrame {
    bannerAmount: Number(screen.totalWin)
    banner.amountDelay: 0
    chipLabel: amount => String(amount)
}
