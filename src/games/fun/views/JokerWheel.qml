import QtQuick
import Vesk.Ui
import Vesk.Fun

// Ranks on the outer ring, suits on the inner, and the latest card on the hub.
Wheel {
    id: wheel

    required property QtObject screen
    readonly property QtObject spin: screen.wheel
    readonly property var cards: Array.from(screen.wheelCards)
    readonly property int suitSlot: (12 - Math.round(suits.rotation / 30) % 12) % 12
    readonly property string text: spin.moving ? "" : ranks.topLabel + cards[suitSlot][1]

    objectName: "result"
    lamps: 24
    pointerTilt: spin.pointerTilt

    Ring {
        id: ranks
        size: wheel.faceSize + 2
        inner: 0.69
        labels: wheel.cards.map(card => card[0])
        colors: ["#1f5fc4", "#c41e32", "#14874a"]
        labelHeight: 0.56
        labelAt: 0.44
        studs: true
        rotation: wheel.spin.angles[0]
    }
    Ring {
        id: suits
        size: Math.round(wheel.faceSize * 0.345) * 2 + 2
        inner: 0.56
        labels: Array(12).fill("")
        colors: ["#fbf3dd", "#f0dfae"]
        rotation: wheel.spin.angles[1]

        Repeater {
            model: wheel.cards

            Art {
                required property int index
                required property string modelData

                x: (suits.size - width) / 2 + suits.size * 0.4 * Math.sin(index * Math.PI / 6)
                y: (suits.size - height) / 2 - suits.size * 0.4 * Math.cos(index * Math.PI / 6)
                width: 42
                height: 42
                rotation: index * 30
                painter: "suit"
                args: ({ suit: "CDHS".indexOf(modelData[1]) })
            }
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (wheel.size - wheel.faceSize) / 2
        width: 62
        height: (wheel.faceSize - hub.size) / 2 + 4
        radius: 10
        color: wheel.screen.highlight ? "#38ffe680" : "transparent"
        border.color: wheel.screen.highlight ? "white" : Theme.brassLight
        border.width: 4
    }
    Sphere {
        id: hub
        anchors.centerIn: parent
        size: Math.round(suits.size * suits.inner) + 4
        collar: true
        color: wheel.screen.highlight ? "#c8962f" : "#4a1a78"
        text: latest.visible ? "" : "Joker"
        textSize: 60

        JokerCard {
            id: latest
            objectName: "currentResult"
            anchors.centerIn: parent
            visible: text !== ""
            size: 60
            text: wheel.screen.currentResult
        }
    }
}
