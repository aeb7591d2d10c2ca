import QtQuick
import Vesk.Ui
import Vesk.Fun

// Stakes every card of a rank or of a suit.
Panel {
    id: line

    required property QtObject screen
    required property string modelData
    readonly property int amount: screen.lineAmounts[modelData] ?? 0
    readonly property string text: amount > 0 ? amount : ""
    readonly property bool upright: height > width

    objectName: "spot:" + modelData
    radius: 10
    scale: area.containsPress ? 0.95 : 1
    upper: Theme.lacquerLight
    border.color: amount > 0 ? Theme.brassLight : Theme.edge

    Grid {
        anchors.centerIn: parent
        columns: line.upright ? 1 : 2
        spacing: 8
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        JokerCard {
            width: 40
            height: 38
            text: line.modelData
        }
        Numeral {
            width: 64
            text: line.text || "All"
            color: line.text ? Theme.brassLight : Theme.muted
        }
    }
    PressArea {
        id: area
        hasSecondary: true
        onPrimary: line.screen.CustomCAll(line.modelData, true)
        onSecondary: line.screen.CustomCAll(line.modelData, false)
    }
}
