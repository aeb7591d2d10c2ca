import QtQuick
import Vesk.Ui
import Vesk.Table

// A cell of a dense board. With a stake it turns to brass and shows number and amount.
BetSpot {
    id: cell

    property color color: Theme.lacquerLight
    property string caption: label
    // How much of the stake's mark shows; a game may fade it on a won spot.
    property real markOpacity: 1
    readonly property bool tall: height >= 46
    readonly property bool marked: lit || stake > 0

    Rectangle {
        readonly property color mark: cell.lit ? "#18c964" : cell.tint.a > 0 ? cell.tint : "#f1cd6e"

        anchors.fill: parent
        anchors.margins: cell.pressed ? 3 : 1
        radius: 6
        color: cell.marked ? Qt.tint(cell.color, Qt.alpha(mark, cell.markOpacity)) : cell.color
        border.color: cell.lit ? "white" : cell.stake > 0 ? Theme.brassLight : Theme.hairline
        border.width: cell.lit ? 2 : 1
    }
    Numeral {
        y: cell.stake > 0 ? 1 : 0
        width: parent.width
        height: cell.stake > 0 ? parent.height * 0.46 : parent.height
        text: cell.caption
        size: cell.stake > 0 ? (cell.tall ? 19 : 15) : (cell.tall ? 30 : 23)
        color: cell.marked ? Qt.tint(Theme.ivory, Qt.alpha(Theme.ink, cell.markOpacity)) : Theme.ivory
    }
    Numeral {
        x: 3
        y: parent.height * 0.4
        width: parent.width - 6
        height: parent.height * 0.56
        opacity: cell.markOpacity
        text: cell.text
        size: cell.tall ? 25 : 20
        color: cell.lit || cell.tint.a > 0 ? Theme.ink : "#8a0c1e"
    }
    Loader {
        anchors.fill: parent
        active: cell.marksRemovable
        sourceComponent: Item { RemoveMark {} }
    }
}
