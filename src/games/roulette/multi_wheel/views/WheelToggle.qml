import QtQuick
import Vesk.Ui

// A wheel's letter, which switches it on and off.
Button {
    required property QtObject screen
    required property int wheel

    objectName: "wheel:" + text
    width: 48
    radius: 24
    text: "ABCDEFGH"[wheel]
    display: true
    selected: screen.wheelsOn[wheel]
    enabled: screen.controls.betting
    onClicked: screen.RolletTolgleSelection(wheel)
}
