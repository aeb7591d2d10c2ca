import QtQuick
import Vesk.Ui
import Vesk.Roulette

// The numbers in the order of the wheel around an oval, and inside it the wheel's four sections.
// Give it a size, about five times as wide as high.
Rectangle {
    id: track

    // The GameFrame.
    required property Item table
    // The RouletteSpot under the pointer.
    property Item pointed: null
    // Whether a neighbour group or a section under the pointer lights its numbers.
    property bool lightsNeighbours: true
    property bool lightsSections: true
    readonly property var litNumbers: pointed && (pointed.modelData.spot < groups[37].spot ? lightsNeighbours : lightsSections)
                                      ? pointed.modelData.numbers : []

    readonly property var groups: FeltLayout.groups()
    readonly property real disc: Math.floor(Math.min(height * 0.26, width / 19.5))
    readonly property real bend: (height - disc) / 2 - 4
    readonly property real straight: width - height

    // The middle of a place on the wheel, clockwise, with 26 at the right end.
    function pointOf(place) {
        const half = straight + Math.PI * bend
        const along = (place + 1) / 37 * 2 * half % (2 * half)
        const side = along < half ? 1 : -1
        const way = along % half
        const run = Math.max(0, Math.min(straight, way - Math.PI * bend / 2))
        const angle = (way - run) / bend
        return Qt.point(width / 2 + side * (straight / 2 - run + bend * Math.cos(angle)),
                        height / 2 + side * bend * Math.sin(angle))
    }

    function notePointer(place) {
        pointed = place.pointedAt ? place : pointed === place ? null : pointed
    }

    radius: height / 2
    color: Qt.alpha(Theme.well, 0.75)
    border.color: Theme.brass
    border.width: 1.5

    Repeater {
        model: track.groups.slice(0, 37)

        RouletteSpot {
            id: neighbours

            required property int index
            readonly property point middle: track.pointOf(index)

            x: middle.x - width / 2
            y: middle.y - height / 2
            width: track.disc
            height: track.disc
            table: track.table
            chipSize: track.disc * 0.9
            onPointedAtChanged: track.notePointer(neighbours)

            Sphere {
                readonly property bool lit: track.litNumbers.includes(Number(text))

                z: -1
                objectName: lit ? "trackLit:" + text : ""
                size: track.disc
                color: Qt.tint(neighbours.modelData.color, lit ? "#58ffffff" : "transparent")
                text: neighbours.modelData.number
                textSize: Math.round(size * 0.6)
            }
        }
    }
    Row {
        id: sections
        anchors.centerIn: parent
        width: track.width - 2 * track.disc - 28
        height: track.height - 2 * track.disc - 24
        spacing: 4

        Repeater {
            model: track.groups.slice(37)

            RouletteSpot {
                id: section

                required property int index

                width: (sections.width - 12) * [0.3, 0.2, 0.32, 0.18][index]
                height: sections.height
                table: track.table
                chipSize: track.disc
                chipSide: width >= 2.6 * chipSize ? "right" : ""
                onPointedAtChanged: track.notePointer(section)

                Panel {
                    z: -1
                    anchors.fill: parent
                    radius: height / 2
                    upper: section.pointedAt ? Theme.brassDark : Theme.lacquerLight

                    Numeral {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: section.stake > 0 && section.chipSide !== "" ? -(section.chipSize + 8) / 2 : 0
                        text: section.label
                        size: Math.round(track.disc * 0.66)
                        color: Theme.brassLight
                    }
                }
            }
        }
    }
}
