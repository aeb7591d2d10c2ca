import QtQuick
import Vesk.Ui

// The amount won, in a ring of stars with lights chasing about it. It enters on show(), names the
// amount after a second and leaves after three. It takes no presses, and nothing waits for it.
Item {
    id: banner

    property string amount
    property int stars: 30
    property int lights: 4
    property int lightMilliseconds: 51
    // Whether the lights go round and round, or only once.
    property bool circling: true
    // How much a lit star grows.
    property real litScale: 1.5
    property int amountDelay: 1000
    property int stayMilliseconds: 3000
    property int step: 0

    function show() {
        step = 0
        run.restart()
    }

    function hide() {
        run.stop()
        visible = false
    }

    objectName: "winBanner"
    width: 420
    height: 230
    visible: false

    SequentialAnimation {
        id: run

        PropertyAction { target: figure; property: "visible"; value: false }
        PropertyAction { target: banner; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
            SequentialAnimation {
                PauseAnimation { duration: banner.amountDelay }
                PropertyAction { target: figure; property: "visible"; value: true }
                PauseAnimation { duration: banner.stayMilliseconds - banner.amountDelay }
            }
        }
        NumberAnimation { target: banner; property: "scale"; to: 0; duration: 400; easing.type: Easing.InBack }
        PropertyAction { target: banner; property: "visible"; value: false }
    }
    Timer {
        interval: banner.lightMilliseconds
        repeat: true
        running: figure.visible
        onTriggered: banner.step++
    }

    Glow {
        anchors.centerIn: parent
        width: 680
        height: 440
        color: "#e0000000"
    }
    Panel {
        anchors.fill: parent
        radius: height / 2
        upper: "#a3162b"
        lower: "#3d0610"
        border.color: Theme.brass
        border.width: 5

        Panel {
            anchors.fill: parent
            anchors.margins: 36
            radius: height / 2
            upper: "#26040a"
            lower: "#5c0a18"
        }
    }
    Repeater {
        model: banner.stars

        Art {
            required property int index

            readonly property int behind: banner.circling ? (banner.step - index) % banner.stars : banner.step - index
            readonly property bool lit: figure.visible && behind >= 0 && behind < banner.lights
            // Along a running track: half of it is a straight and a bend, and the other half mirrors it.
            readonly property real bend: banner.height / 2 - 20
            readonly property real straight: banner.width - banner.height
            readonly property real along: (2 * index / banner.stars) % 1 * (straight + Math.PI * bend)
            readonly property real turn: Math.max(0, along - straight) / bend
            readonly property int side: index < banner.stars / 2 ? 1 : -1

            x: (banner.width - width) / 2 + side * (Math.min(along, straight) - straight / 2 + bend * Math.sin(turn))
            y: (banner.height - height) / 2 - side * bend * Math.cos(turn)
            objectName: "star:" + index
            // Says which star is lit, to the tools that read the screen; a star takes no presses.
            enabled: lit
            width: 20
            height: 20
            scale: lit ? banner.litScale : 1
            sharpness: 1.5
            painter: "star"
            args: ({ color: lit ? "#ffffff" : "#e8a52c" })
        }
    }
    Numeral {
        anchors.horizontalCenter: parent.horizontalCenter
        y: figure.visible ? 46 : 80
        text: "You win"
        size: figure.visible ? 44 : 64
        color: Theme.brassLight
    }
    Numeral {
        id: figure
        objectName: "winAmount"
        x: 70
        y: 94
        width: parent.width - 140
        height: 86
        text: banner.amount
        size: 82
    }
}
