import QtQuick
import Vesk.Ui
import Vesk.Derby

// The first three across the line, with the time of the draw.
Panel {
    id: podium

    required property QtObject screen
    readonly property QtObject race: screen.race
    readonly property string text: race.placed.map(horse => screen.silks[horse].label).join("")

    objectName: "result"
    width: 620
    height: 470
    radius: 22
    visible: race.phase === "podium" || Theme.rehearsing
    border.color: Theme.brass
    border.width: 2

    Numeral { x: 28; y: 16; size: 48; text: "Result"; color: Theme.brassLight }
    Label { x: parent.width - width - 28; y: 32; size: 18; text: podium.race.date + "   " + podium.race.time }

    Repeater {
        model: podium.race.placed

        Panel {
            id: step

            required property int index
            required property int modelData

            x: [222, 40, 404][index]
            y: 390 - height
            width: 176
            height: [150, 108, 76][index]
            radius: 8
            upper: ["#fbe8a9", "#f1f3f6", "#eab383"][index]
            lower: ["#c8962f", "#949ba6", "#a3622f"][index]

            Numeral { anchors.fill: parent; size: 60; color: Theme.ink; text: ["1st", "2nd", "3rd"][step.index] }
            Jersey { x: 13; y: -156; size: 150; silks: podium.screen.silks[step.modelData] }
        }
    }
    Numeral {
        readonly property bool won: podium.screen.totalWin !== "0.00"

        objectName: "raceWin"
        y: 398
        width: parent.width
        height: 62
        size: won ? 50 : 30
        color: won ? "#7dffb0" : Theme.muted
        text: won ? "You win " + podium.screen.totalWin : podium.screen.ticketText ? "No win this time" : ""
    }
}
