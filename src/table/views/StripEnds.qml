import QtQuick
import Vesk.Ui

// Marks the ends of a strip's view beyond which more entries lie: the entries fade out there under an
// arrow that points the way. It lies over the view, whose size it takes.
Item {
    id: ends

    required property Flickable view
    // What the entries fade into.
    property color ground: Theme.well
    property bool horizontal: true

    x: view.x
    y: view.y
    width: view.width
    height: view.height

    Repeater {
        // The far end first.
        model: {
            const seen = ends.view.visibleArea
            const [from, share] = ends.horizontal ? [seen.xPosition, seen.widthRatio]
                                                  : [seen.yPosition, seen.heightRatio]
            return [{far: true, more: from + share < 0.999}, {far: false, more: from > 0.001}]
        }

        Rectangle {
            required property var modelData

            x: ends.horizontal && modelData.far ? ends.width - width : 0
            y: !ends.horizontal && modelData.far ? ends.height - height : 0
            width: ends.horizontal ? 34 : ends.width
            height: ends.horizontal ? ends.height : 34
            visible: modelData.more
            gradient: Gradient {
                orientation: ends.horizontal ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: 0; color: Qt.alpha(ends.ground, modelData.far ? 0 : 0.95) }
                GradientStop { position: 1; color: Qt.alpha(ends.ground, modelData.far ? 0.95 : 0) }
            }

            Icon {
                anchors.centerIn: parent
                size: 24
                color: Theme.brassLight
                name: ends.horizontal ? (parent.modelData.far ? "next" : "previous")
                                      : (parent.modelData.far ? "down" : "up")
            }
        }
    }
}
