import QtQuick
import Vesk.Ui

// All of the day's draws, the newest first, to be scrolled through. The delegate gets `index` and `modelData`.
// An end beyond which more draws lie fades out, so that the player sees that the strip goes on.
Well {
    id: strip

    property alias model: entries.model
    property alias delegate: entries.delegate
    property alias orientation: entries.orientation
    property alias spacing: entries.spacing
    property real padding: 5

    readonly property bool horizontal: entries.orientation === ListView.Horizontal

    objectName: "strip"
    color: Qt.alpha(Theme.well, 0.8)
    border.color: Theme.edge

    ListView {
        id: entries
        anchors.fill: parent
        anchors.margins: parent.padding
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: 5
        clip: true
    }
    Repeater {
        // The far end first, so that the near one stays on top where the two would meet.
        model: [{far: true, more: !(strip.horizontal ? entries.atXEnd : entries.atYEnd)},
                {far: false, more: !(strip.horizontal ? entries.atXBeginning : entries.atYBeginning)}]

        Rectangle {
            required property var modelData

            x: strip.horizontal && modelData.far ? strip.width - width - 1 : 1
            y: !strip.horizontal && modelData.far ? strip.height - height - 1 : 1
            width: strip.horizontal ? 28 : strip.width - 2
            height: strip.horizontal ? strip.height - 2 : 28
            radius: strip.radius - 1
            visible: modelData.more && entries.count > 0
            gradient: Gradient {
                orientation: strip.horizontal ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: 0; color: Qt.alpha(Theme.well, modelData.far ? 0 : 0.95) }
                GradientStop { position: 1; color: Qt.alpha(Theme.well, modelData.far ? 0.95 : 0) }
            }
        }
    }
    Caption {
        anchors.centerIn: parent
        visible: entries.count === 0
        text: "Results appear here"
    }
}
