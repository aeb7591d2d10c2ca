import QtQuick
import Vesk.Ui

// The latest numbers: the newest large, and as many before it as fit into two rows.
Panel {
    id: strip

    // {number, color}, the newest first.
    required property var model
    readonly property int columns: Math.floor((width - 112) / 42)

    objectName: "strip"

    Sphere {
        x: 10
        y: 8
        size: 88
        visible: strip.model.length > 0
        collar: true
        color: strip.model[0]?.color ?? Theme.green
        text: strip.model[0]?.number ?? ""
    }
    Grid {
        x: 106
        y: 11
        columns: strip.columns
        spacing: 2

        Repeater {
            model: strip.model.slice(1, 1 + 2 * strip.columns)

            Sphere {
                required property var modelData

                size: 40
                color: modelData.color
                text: modelData.number
            }
        }
    }
    Caption {
        anchors.centerIn: parent
        visible: strip.model.length === 0
        text: "Results appear here"
    }
}
