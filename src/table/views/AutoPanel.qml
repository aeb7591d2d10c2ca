import QtQuick
import Vesk.Ui

Panel {
    id: panel

    required property QtObject autoPlay
    // What its close button plays.
    property string closeSound: ""

    width: 404
    height: 68
    visible: autoPlay.windowShown
    border.color: Theme.brass
    onVisibleChanged: visible ? count.forceActiveFocus() : Typing.release()

    Connections {
        target: panel.autoPlay

        function onStarted() { Typing.release() }
        function onFinished(left) { count.text = left }
    }
    MouseArea { anchors.fill: parent }

    Caption {
        x: 16
        height: parent.height
        text: panel.autoPlay.running ? "Rounds\nleft" : "Auto\nplay"
    }
    Field {
        id: count
        objectName: "autoCount"
        x: 92
        y: 10
        width: 120
        height: 48
        visible: !panel.autoPlay.running
        placeholder: "Rounds"
        keyboard: "digits"
        keyboardClearOf: panel
        maximumLength: 4
        onActiveFocusChanged: if (activeFocus) selectAll()
        onAccepted: panel.autoPlay.OnClickAutostart(text)
    }
    Numeral {
        objectName: "autoLeft"
        anchors.fill: count
        visible: panel.autoPlay.running
        text: panel.autoPlay.shown
        size: 44
    }
    Button {
        // Once stopped, Start stands again, though it waits for the round in progress to end.
        readonly property bool stops: panel.autoPlay.running && panel.autoPlay.spin > 0

        objectName: stops ? "autoStop" : "autoStart"
        x: 222
        y: 10
        width: 114
        text: stops ? "Stop" : "Start"
        primary: true
        display: true
        enabled: stops || !panel.autoPlay.running
        onClicked: stops ? panel.autoPlay.OnClickAutoStop() : panel.autoPlay.OnClickAutostart(count.text)
    }
    Button {
        objectName: "autoClose"
        sound: panel.closeSound
        x: 346
        y: 10
        icon: "close"
        enabled: !panel.autoPlay.running
        onClicked: panel.autoPlay.OnClickAuto()
    }
}
