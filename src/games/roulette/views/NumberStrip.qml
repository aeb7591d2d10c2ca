import QtQuick
import Vesk.Ui
import Vesk.Table

// The latest numbers: the newest large, and the ones before it in two rows, which are dragged or wheeled
// along when they do not fit.
Panel {
    id: strip

    // {number, color}, the newest first.
    required property var model

    // Under the loading cover, while its screen is drawn as in its shows, an empty strip shows a ball, so
    // that the first number's raised letters are not drawn for the first time in a show.
    readonly property bool sampled: model.length === 0 && Theme.rehearsing

    objectName: "strip"

    Sphere {
        objectName: "strip:0"
        x: 10
        y: 8
        size: 88
        visible: strip.model.length > 0 || strip.sampled
        collar: true
        color: strip.model[0]?.color ?? Theme.green
        text: strip.model[0]?.number ?? (strip.sampled ? "0" : "")
    }
    GridView {
        id: earlier
        x: 106
        y: 11
        width: strip.width - x - 8
        height: 2 * cellHeight
        flow: GridView.FlowTopToBottom
        cellWidth: 42
        cellHeight: 42
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: strip.model.slice(1)

        delegate: Sphere {
            required property int index
            required property var modelData

            objectName: "strip:" + (index + 1)
            size: 40
            color: modelData.color
            text: modelData.number
        }
    }
    StripEnds {
        view: earlier
        ground: strip.lower
    }
    Caption {
        anchors.centerIn: parent
        visible: strip.model.length === 0
        text: "Results appear here"
    }
}
