import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Dice

// The day's throws, the newest on top.
DayStrip {
    id: strip

    property var colors: []

    orientation: ListView.Vertical
    spacing: 0
    padding: 6

    delegate: Rectangle {
        id: entry

        required property int index
        required property string modelData
        readonly property string text: modelData + " " + thrown.sum

        objectName: "strip:" + index
        width: ListView.view.width
        height: ListView.view.height / 5
        radius: 8
        color: index === 0 ? Theme.lacquerLight : index % 2 ? "transparent" : "#10ffffff"
        border.color: index === 0 ? Theme.brass : "transparent"

        ThrownDice {
            id: thrown
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            digits: entry.modelData
            colors: strip.colors
        }
        Caption {
            x: parent.width - width - 12
            height: parent.height
            visible: thrown.whole
            text: /(.)\1\1/.test(entry.modelData) ? "Trio" : (thrown.sum > 10 ? "Big" : "Small") + " · " + (thrown.sum % 2 ? "Odd" : "Even")
            color: Theme.ivory
        }
    }
}
