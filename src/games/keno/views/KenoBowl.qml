import QtQuick
import Vesk.Ui
import Vesk.Keno

// The glass bowl on its stand, and below it the tray that the drawn balls fall into.
Item {
    id: machine

    required property QtObject bowl
    readonly property int landed: Math.floor(bowl.fallen)
    readonly property string text: landed === bowl.balls.length ? Array.from(bowl.balls).join("-") : ""

    readonly property point centre: Qt.point(170, 146)
    readonly property point mouth: Qt.point(170, 322)
    // What each ball in the bowl reads in every frame, as plain numbers: reading a point's coordinate in a
    // binding makes a new object each time, and their garbage took a collection every three seconds.
    readonly property real stir: bowl.stir
    readonly property real turn: stir > 0 ? bowl.turn : 0
    // Where the balls lie at rest: rows from the bottom up, as wide as the glass allows.
    readonly property var heap: [3, 5, 6, 7, 8, 7].reduce((places, count, row) => places.concat(
        Array.from({ length: count }, (_, i) => Qt.point((i - (count - 1) / 2) * 29, 108 - row * 23 + (i * 7 + row * 3) % 5))), [])

    function placeOf(index) {
        return Qt.point(tray.x + 42 + index % 5 * 64, tray.y + 29 + Math.floor(index / 5) * 47)
    }

    objectName: "result"
    width: 340
    height: 560

    component Layer: Picture {
        width: 340
        height: 362
    }

    Layer { source: Qt.resolvedUrl("bowl-stand.svg") }
    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: machine.centre.x - width / 2
            y: machine.centre.y - height / 2
            width: 236
            height: 8
            radius: 4
            rotation: 45 + index * 90 + machine.bowl.turn
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.brassLight }
                GradientStop { position: 1; color: Theme.brassDark }
            }
        }
    }
    Sphere { x: machine.centre.x - 15; y: machine.centre.y - 15; size: 30; collar: true; color: Theme.brass }
    Repeater {
        model: machine.heap

        KenoBall {
            required property int index
            required property point modelData
            readonly property real originX: machine.centre.x - size / 2
            readonly property real originY: machine.centre.y - size / 2
            readonly property real restX: originX + modelData.x
            readonly property real restY: originY + modelData.y
            readonly property real angle: machine.turn / 57.3 * (0.6 + index % 7 * 0.11) + index * 2.4
            readonly property real reach: machine.stir > 0 ? 68 + 44 * Math.sin(angle * (0.7 + index % 3 * 0.45) + index) : 0

            x: machine.stir > 0 ? restX + (originX + reach * Math.cos(angle) - restX) * machine.stir : restX
            y: machine.stir > 0 ? restY + (originY + reach * Math.sin(angle) - restY) * machine.stir : restY
            size: 30
            number: index * 37 % 80 + 1
            rotation: index * 53 % 100 - 50 + machine.bowl.turn * (index % 2 ? 1 : -1)
        }
    }
    Layer { source: Qt.resolvedUrl("bowl-glass.svg") }

    Panel {
        id: tray
        y: 361
        width: parent.width
        height: 199
    }
    Repeater {
        model: 20

        Well {
            required property int index

            x: machine.placeOf(index).x - 22
            y: machine.placeOf(index).y - 22
            width: 44
            height: 44
            radius: 22
        }
    }
    // A ball grows out of the neck, shows its number for a moment, and drops into its place.
    Repeater {
        model: machine.bowl.balls

        KenoBall {
            required property int index
            required property int modelData
            readonly property real progress: Math.max(0, Math.min(1, machine.bowl.fallen - index))
            readonly property real out: Math.min(1, progress / 0.25)
            readonly property real drop: Math.max(0, (progress - 0.6) / 0.4)
            readonly property point place: machine.placeOf(index)

            x: machine.mouth.x + (place.x - machine.mouth.x) * drop - size / 2
            y: machine.mouth.y - 56 * (1 - out) + (place.y - machine.mouth.y) * drop * drop - size / 2
            size: 44
            sharpness: 1.7
            scale: 0.6 + 1.1 * out - 0.7 * drop
            rotation: 200 * (out - 1) + 360 * drop
            visible: progress > 0
            number: modelData
        }
    }
}
