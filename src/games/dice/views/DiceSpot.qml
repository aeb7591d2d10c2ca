import QtQuick
import Vesk.Ui
import Vesk.Table

// A spot of the dice board, found by its label: a heading, some dice and a line of small print.
FeltSpot {
    id: box

    property string heading
    property int headingSize: 36
    property var faces: []
    property int columns: 3
    property real dieSize: 28
    property string note

    spot: table.screen.spotNames.indexOf(label)
    radius: 8
    chipSize: 40

    Column {
        anchors.centerIn: parent
        spacing: 3

        Numeral {
            anchors.horizontalCenter: parent.horizontalCenter
            height: box.headingSize
            visible: text !== ""
            text: box.heading
            size: box.headingSize
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: box.columns
            spacing: 3

            Repeater {
                model: box.faces

                Die {
                    required property int modelData

                    face: modelData
                    size: box.dieSize
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: box.note
            size: 14
            strong: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.brassLight
        }
    }
}
