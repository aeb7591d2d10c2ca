import QtQuick
import Vesk.Ui
import Vesk.Dice

// The day's throws, the newest on top.
Well {
    id: strip

    property alias model: list.model
    property var colors: []

    objectName: "strip"
    color: Qt.alpha(Theme.well, 0.8)
    border.color: Theme.edge

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: entry

            required property int index
            required property string modelData
            readonly property string text: modelData + " " + thrown.sum

            objectName: "strip:" + index
            width: list.width
            height: list.height / 5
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
    Caption {
        anchors.centerIn: parent
        visible: list.count === 0
        text: "Results appear here"
    }
}
