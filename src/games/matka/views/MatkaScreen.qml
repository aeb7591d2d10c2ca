import QtQuick
import Vesk.Ui
import Vesk.Table
import Vesk.Matka

GameFrame {
    id: root

    readonly property var groups: screen.groups
    readonly property var groupNames: ["Akda", "Single panna", "Double panna", "Triple panna"]
    readonly property var limit: screen.limits[screen.playScheme] ?? { min: 0, max: 0 }

    title: "Matka"
    tint: "#7a3414"
    pattern: "rays"
    focusAt: -0.65
    dateSeparator: "/"
    choosesChips: true
    buttonSounds: ({ level: "button" })
    chipHoverSound: "chip-select"
    // A stake's marker is yellow, and red while presses delete stakes.
    stakeTint: Qt.rgba(1, 235 / 255, 4 / 255, 1)
    removingTint: Qt.rgba(1, 0, 0, 1)
    pages: [{ name: "rules", title: "Game rules", content: rules }, { name: "payout", title: "Payout", content: payout }]
    banner.anchors.horizontalCenterOffset: 216
    banner.stars: 32
    banner.lights: 1
    banner.lightMilliseconds: 100
    banner.circling: false
    banner.litScale: 1
    banner.amountDelay: 0
    // Until the one light has gone over every star.
    banner.stayMilliseconds: 3200

    ReelCabinet {
        x: 12
        y: 7
        reels: root.screen.reels
    }
    Panel {
        x: 12
        y: 377
        width: 420
        height: 94

        Numeral {
            x: 16
            height: parent.height
            text: "Pays " + Number(root.groups[root.screen.playScheme].pay.toPrecision(7))
            size: 38
            color: Theme.brassLight
        }
        Label {
            objectName: "limits"
            x: parent.width - width - 16
            height: parent.height
            horizontalAlignment: Text.AlignRight
            // As the game has always written them: one line for the Akda and triple panels, three for the others.
            text: {
                const min = root.limit.min, max = root.limit.max
                const panel = `Min :\n${min}\nMax : ${max}`
                return [`Akada Min : ${min}\tMax : ${max}`, panel, panel, `Tripple Min : ${min}\tMax : ${max}`][root.screen.playScheme]
            }
            size: 17
        }
    }
    DayStrip {
        x: 12
        y: 479
        width: 420
        height: 78
        padding: 8
        spacing: 4
        model: root.screen.results

        delegate: NumberResult {
            width: 77.6
            parts: "Akda " + modelData.akda
        }
    }

    Repeater {
        model: ["akda", "single", "double", "triple"]

        Button {
            id: tab

            required property int index
            required property string modelData
            readonly property var group: root.groups[index]
            readonly property int staked: Array.from(root.screen.stakes).slice(group.start, group.start + group.count).reduce((sum, stake) => sum + stake, 0)
            readonly property bool holdsWinner: root.screen.sweep.winners.some(spot => spot >= group.start && spot < group.start + group.count)

            objectName: "board:" + modelData
            x: 444 + index * 208
            y: 7
            width: 200
            height: 48
            text: root.groupNames[index]
            display: true
            size: 26
            selected: root.screen.playScheme === index
            // The tabs that are off have gray labels.
            ink: selected ? Theme.ink : Qt.rgba(0.5, 0.5, 0.5, 1)
            onClicked: root.screen.playScheme = index

            Rectangle {
                anchors.fill: parent
                radius: 10
                visible: tab.holdsWinner && root.screen.sweep.lit
                color: "#5018c964"
                border.color: "#18c964"
                border.width: 4
            }
            Rectangle {
                x: parent.width - width + 3
                y: -4
                width: Math.max(height, badge.width + 14)
                height: 22
                radius: 11
                visible: tab.staked > 0
                color: Theme.red
                border.color: Theme.brassLight

                Numeral { id: badge; anchors.centerIn: parent; text: tab.staked; size: 18 }
            }
        }
    }
    Panel {
        x: 444
        y: 61
        width: 824
        height: 496
        border.color: Theme.brass

        Still {
            anchors.fill: parent
            anchors.margins: 8

            Loader {
                anchors.fill: parent
                sourceComponent: [akdas, singles, doubles, triples][root.screen.playScheme]
            }
        }
        // The spots stay within reach, for they answer a late press with a message.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: !root.screen.controls.betting && !root.screen.showing
            color: "#60000000"
        }
    }
    Component { id: akdas; TenSpots { table: root; group: root.groups[0] } }
    Component { id: singles; PannaGrid { table: root; group: root.groups[1] } }
    Component { id: doubles; PannaGrid { table: root; group: root.groups[2] } }
    Component { id: triples; TenSpots { table: root; group: root.groups[3] } }

    Component {
        id: payout

        PayTable { rows: root.groupNames.map((name, i) => [name, root.groups[i].pay]) }
    }
    Component {
        id: rules

        RulesPage {
            paragraphs: [
                "The reels draw a panna: three digits in rising order, with 0 as the highest. The last digit of their sum is the Akda.",
                "An Akda bet wins on that digit. A single, double or triple panna wins when it is the panna drawn.",
                "Pick a chip and press a spot, or an arrow for its whole row or column. A long press takes a chip off again.",
                "Stakes on all four panels play together. Each tab shows what lies on its panel."
            ]
        }
    }
}
