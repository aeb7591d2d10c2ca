import QtQuick
import Vesk.Ui

// A place on a BoardGame's board that takes presses. How it looks is up to what derives from it.
Item {
    id: place

    // The GameFrame.
    required property Item table
    property int spot
    property string label
    property bool hasSecondary: false

    readonly property int stake: table.screen.stakes[spot] ?? 0
    readonly property bool won: table.screen.sweep.winners.includes(spot)
    readonly property bool lit: won && table.screen.sweep.lit
    readonly property bool removable: stake > 0 && table.screen.removing
    // The colour that the stake's marker takes on; transparent where it keeps its own.
    readonly property color tint: removable && table.removingTint.a > 0 ? table.removingTint : table.stakeTint
    // A stake that a press would remove carries a mark, unless a colour of its own tells it.
    readonly property bool marksRemovable: removable && table.removingTint.a === 0
    readonly property alias pressed: area.containsPress
    readonly property string text: stake > 0 ? stake : ""

    objectName: "spot:" + label

    PressArea {
        id: area
        hasSecondary: place.hasSecondary
        actsOnPress: place.table.spotsActOnPress ?? false
        onPressed: place.table.pressedSpot = place.spot
        onPrimary: place.table.screen.press(place.spot)
        onSecondary: place.table.screen.secondaryPress(place.spot)
    }
}
