import QtQuick
import Vesk.Ui
import Vesk.Cards

// One kind of bet on the house card: a heading with its odds and limits, and a row of spots.
Item {
    id: group

    required property Item table
    property string title
    property int kind
    property int first
    // For each spot {text}, {suits} or both, and perhaps a {color}.
    property var faces: []
    property real spotHeight: 68

    Caption {
        id: heading
        x: 4
        text: `${group.title}  ${group.table.screen.odds[group.kind]}`
        strong: true
        font.letterSpacing: 0
        color: Theme.brassLight
    }
    LimitLine {
        x: parent.width - width - 4
        limit: group.table.screen.limits[group.kind]
    }
    Row {
        y: 21
        spacing: 5

        Repeater {
            model: group.faces

            CardSpot {
                id: box

                required property int index
                required property var modelData
                readonly property bool narrow: width < 110

                table: group.table
                spot: group.first + index
                width: (group.width + 5) / group.faces.length - 5
                height: group.spotHeight
                color: modelData.color ?? "#40000000"
                chipAt: Qt.point(width - 27, narrow ? height - 27 : height / 2 + 2)

                Row {
                    // The print makes room for the stake.
                    x: box.stake > 0 ? (box.narrow ? 8 : 12) : (parent.width - width) / 2
                    y: box.stake > 0 && box.narrow ? 0 : (parent.height - height) / 2 - (stakeText.visible ? 8 : 0)
                    spacing: 3

                    Behavior on x { enabled: group.table.screen.started; NumberAnimation { duration: 120 } }

                    Numeral {
                        visible: text !== ""
                        text: box.modelData.text ?? ""
                        // A stake's chip takes the right half of a narrow spot.
                        size: box.narrow ? (box.stake > 0 ? 38 : 46) : 34
                    }
                    Repeater {
                        model: box.modelData.suits ?? []

                        Art {
                            required property int modelData

                            width: 40
                            height: 40
                            painter: "suit"
                            args: box.modelData.suits.length > 1 ? { suit: modelData, color: String(Theme.ivory) } : { suit: modelData }
                        }
                    }
                }
                Label {
                    id: stakeText
                    x: 12
                    y: parent.height - height - 2
                    visible: !!group.table.screen.voiced && box.stake > 0
                    text: Terminal.chipLabel(box.stake)
                    size: 14
                    strong: true
                    color: box.color.hslLightness > 0.6 ? Theme.ink : Theme.brassLight
                }
                Rectangle {
                    anchors.fill: parent
                    radius: box.radius
                    visible: !!group.table.glowing
                    color: "#70ffe27a"
                }
            }
        }
    }
}
