import QtQuick
import Vesk.Ui

// An announcement that springs up while `shown`, or for a moment after flash().
Panel {
    id: ribbon

    property alias text: words.text
    property color accent: "#a3162b"
    property bool shown: moment.running

    function flash(seconds) {
        moment.interval = 1000 * seconds
        moment.restart()
    }

    width: words.implicitWidth + height
    height: 76
    radius: height / 2
    upper: accent
    lower: Qt.darker(accent, 2.6)
    border.color: Theme.brassLight
    border.width: 3
    scale: shown ? 1 : 0
    visible: scale > 0

    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

    Timer { id: moment }
    Glow {
        z: -1
        anchors.centerIn: parent
        width: parent.width * 1.5
        height: parent.height * 2.4
        color: "#c0000000"
    }
    Numeral {
        id: words
        anchors.centerIn: parent
        size: ribbon.height * 0.64
        color: Theme.brassLight
    }
}
