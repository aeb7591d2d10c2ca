import QtQuick
import Vesk.Ui
import Vesk.Derby

// The racecourse, and over it the positions board, the replay's places and the podium.
Item {
    id: view

    required property QtObject screen
    readonly property QtObject race: screen.race
    readonly property var silks: screen.silks
    readonly property var placeNames: ["1st", "2nd", "3rd"]

    component Plate: Rectangle {
        radius: 12
        color: "#d00a1610"
        border.color: Theme.edge
    }

    Stretched {
        anchors.fill: parent

        Racecourse { anchors.fill: parent; race: view.race }
    }

    // What changes in the race's frames is painted into pictures of its own, whose renderers go at each
    // round's clear: the window's own renderer, which draws the course, keeps the buffers of everything that
    // it ever drew.
    Still {
        x: 16
        y: 16
        width: 190
        height: 52
        visible: view.race.phase !== "podium"

        Plate { anchors.fill: parent }
        Numeral {
            objectName: "raceStatus"
            anchors.fill: parent
            size: 32
            color: Theme.brassLight
            text: view.race.phase === "replay" ? (view.race.frozen ? view.placeNames[view.race.placed.length - 1] + " place" : "Replay")
                : !view.race.boardShown ? "At the post"
                : view.race.metresToGo > 0 ? view.race.metresToGo + " m to go" : "Finish"
        }
    }
    Label {
        x: parent.width - width - 16
        y: 16
        // Under the loading cover, a ticket's number as a race will show one.
        text: Theme.rehearsing ? "0" : view.screen.ticketText
        strong: true
        style: Text.Outline
    }

    // The leaders' jerseys stand above the board.
    Still {
        x: (parent.width - width) / 2
        y: parent.height - height - 12
        width: 608
        height: 96
        visible: view.race.boardShown || Theme.rehearsing

        Plate {
            id: board

            function slotX(rank) {
                return 10 + Math.min(rank, 3) * 80 + Math.max(0, rank - 3) * 50
            }

            objectName: "positions"
            y: 38
            width: 608
            height: 58

            Repeater {
                model: 10

                Item {
                    id: runner

                    required property int index
                    readonly property int rank: Math.max(0, view.race.ranking.indexOf(index))

                    Label {
                        x: board.slotX(runner.index)
                        y: 38
                        width: runner.index < 3 ? 76 : 46
                        horizontalAlignment: Text.AlignHCenter
                        size: 14
                        strong: true
                        color: runner.index < 3 ? Theme.brassLight : Theme.muted
                        text: view.placeNames[runner.index] ?? runner.index + 1 + "th"
                    }
                    Jersey {
                        x: board.slotX(runner.rank)
                        y: -38
                        size: 76
                        scale: runner.rank < 3 ? 1 : 0.6
                        transformOrigin: Item.BottomLeft
                        silks: view.silks[runner.index]

                        Behavior on x { NumberAnimation { duration: 250 } }
                        Behavior on scale { NumberAnimation { duration: 250 } }
                    }
                }
            }
        }
    }

    Still {
        x: 16
        y: 78
        width: 190
        height: 3 * 76 + 2 * 8
        visible: view.race.phase === "replay" || Theme.rehearsing

        Column {
            spacing: 8

            Repeater {
                model: view.race.placed

                Plate {
                    required property int index
                    required property int modelData

                    width: 190
                    height: 76

                    Numeral { x: 12; width: 80; height: 76; size: 48; text: view.placeNames[parent.index] }
                    Jersey { x: 108; y: 6; size: 64; silks: view.silks[parent.modelData] }
                }
            }
        }
    }

    Podium {
        anchors.centerIn: parent
        screen: view.screen
    }
}
