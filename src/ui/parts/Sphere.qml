import QtQuick
import Vesk.Ui

// A polished ball: a wheel's hub, a jackpot sphere, or with `face` a numbered lottery ball.
Art {
    id: sphere

    property real size: 48
    property color color: Theme.red
    property bool collar: false
    property bool face: false
    property string text
    property color textColor: face ? Theme.ink : "white"
    property int textSize: Math.round(size * (face ? 0.48 : 0.54))

    width: size
    height: size
    painter: "sphere"
    args: ({ color: String(color), collar: collar, face: face })

    Numeral {
        anchors.centerIn: parent
        width: parent.width * 0.74
        text: sphere.text
        size: sphere.textSize
        color: sphere.textColor
        style: sphere.face ? Text.Normal : Text.Raised
        styleColor: "#80000000"
    }
}
