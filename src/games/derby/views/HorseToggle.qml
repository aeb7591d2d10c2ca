import QtQuick
import Vesk.Ui
import Vesk.Derby

Button {
    id: toggle

    property alias silks: jersey.silks

    sound: "chip-select"
    activeFocusOnTab: false

    Jersey {
        id: jersey
        anchors.centerIn: parent
        size: Math.min(toggle.width, toggle.height) - 6
        opacity: toggle.enabled || toggle.selected ? 1 : 0.25
    }
}
