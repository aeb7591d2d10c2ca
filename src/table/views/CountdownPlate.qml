import QtQuick
import Vesk.Ui

// The time to the draw, beside a ring that empties as it runs out. A game whose calm colour is dark gets
// a light face for it, until the warning colours take over. Where only the clock shows the phase, a
// stopwatch stands in the ring's place and the numerals stay white.
Well {
    id: plate

    required property QtObject countdown
    // A game without the ring centres its time on the plate.
    property bool hasRing: true
    readonly property real textX: hasRing ? 58 : 6
    readonly property bool clockOnly: countdown.clockShowsPhase
    readonly property bool darkInk: !clockOnly && countdown.color.hslLightness < 0.35

    width: 184
    height: 64
    radius: 14
    border.color: Theme.edge
    color: darkInk ? Theme.ivory : Theme.well

    Pulse { visible: plate.countdown.counter > 0 && plate.countdown.counter <= 15 }
    Art {
        objectName: "countdownRing"
        visible: plate.hasRing && !plate.clockOnly
        x: 10
        y: 10
        width: 44
        height: 44
        painter: "arc"
        args: ({ color: String(plate.countdown.color), fill: plate.countdown.share, width: 30 })
    }
    Art {
        objectName: "countdownClock"
        visible: plate.hasRing && plate.clockOnly
        x: 4
        y: 5
        width: 54
        height: 54
        painter: "clock"
        args: ({ color: String(plate.countdown.color), fill: plate.countdown.share })
    }
    // Without the ring the time stands in the middle.
    Caption {
        x: plate.textX
        y: 5
        width: plate.width - plate.textX - 6
        horizontalAlignment: Text.AlignHCenter
        text: plate.countdown.counter > 0 ? "Draw in" : "Drawing"
        color: plate.darkInk ? Theme.ink : Theme.muted
    }
    Numeral {
        objectName: "countdown"
        x: plate.textX + 4
        y: 21
        width: plate.width - plate.textX - 14
        height: 40
        text: plate.countdown.text
        size: 38
        // The game's own colour as it stands; a dark one has the light face under it.
        color: plate.clockOnly ? "#ffffff" : plate.countdown.color
    }
}
