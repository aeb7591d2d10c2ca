import QtQuick
import Vesk.Ui

// Where `hasSecondary` is set, a right click and a long press both mean the secondary action.
MouseArea {
    property bool hasSecondary: false

    signal primary()
    signal secondary()

    anchors.fill: parent
    acceptedButtons: hasSecondary ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton

    onPressed: hold.fired = false
    onClicked: mouse => {
        if (mouse.button === Qt.RightButton)
            secondary()
        else if (!hold.fired)
            primary()
    }

    Timer {
        id: hold

        property bool fired: false

        interval: 500
        running: parent.hasSecondary && parent.containsPress && parent.pressedButtons === Qt.LeftButton
        onTriggered: {
            fired = true
            parent.secondary()
        }
    }
}
