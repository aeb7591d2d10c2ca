import QtQuick
import Vesk.Ui

// A table of pays. Each row is a list of cells, of which the first names the bet.
Item {
    id: page

    property var headings: ["Bet", "Pays"]
    property var rows: []
    property string note: "A winning bet pays its stake times the figure shown."
    readonly property real firstWidth: 340
    readonly property real rowHeight: Math.min(64, (height - 80) / Math.max(1, rows.length))

    Column {
        anchors.centerIn: parent

        Repeater {
            model: [page.headings].concat(page.rows)

            Rectangle {
                id: line

                required property int index
                required property var modelData

                width: cells.width
                height: index === 0 ? 36 : page.rowHeight
                radius: 8
                color: index === 0 ? "transparent" : index % 2 ? "#50000000" : "#14ffffff"

                Row {
                    id: cells

                    Repeater {
                        model: line.modelData

                        Label {
                            required property int index
                            required property var modelData
                            readonly property bool figure: index > 0 && line.index > 0

                            objectName: line.index > 0 ? `pay:${line.index}:${index}` : ""
                            width: index === 0 ? page.firstWidth : 160
                            height: line.height
                            leftPadding: index === 0 ? 20 : 0
                            horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignHCenter
                            text: typeof modelData === "number" ? Number(modelData.toPrecision(7)) : modelData
                            size: figure ? Math.min(34, page.rowHeight * 0.8) : line.index === 0 ? 16 : 18
                            strong: figure || line.index === 0
                            font.family: figure ? Theme.displayFont : Theme.textFont
                            color: line.index === 0 ? Theme.brassLight : Theme.ivory
                        }
                    }
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 18
            text: page.note
            color: Theme.muted
        }
    }
}
