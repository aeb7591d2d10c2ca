import QtQuick
import Vesk.Ui
import Vesk.Table

// A spot of a CardTable, which is known by the name that the table gives it.
FeltSpot {
    label: table.screen.spotNames[spot]
}
