import QtQuick
import Vesk.Ui

// Where `hasSecondary` is set, a right click and a long press both mean the secondary action. Where
// `actsOnPress` is set, the primary action comes as the pointer goes down, and a touch that then slides off
// has acted all the same; a long press then means nothing more.
MouseArea {
    property bool hasSecondary: false
    property bool actsOnPress: false

    signal primary()
    signal secondary()

    anchors.fill: parent
    acceptedButtons: hasSecondary ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton

    onPressed: mouse => {
        hold.fired = false
        if (!actsOnPress)
            return
        if (mouse.button === Qt.RightButton)
            secondary()
        else
            primary()
    }
    onClicked: mouse => {
        if (actsOnPress)
            return
        if (mouse.button === Qt.RightButton)
            secondary()
        else if (!hold.fired)
            primary()
    }

    Timer {
        id: hold

        property bool fired: false

        interval: 500
        running: parent.hasSecondary && !parent.actsOnPress && parent.containsPress
                 && parent.pressedButtons === Qt.LeftButton
        onTriggered: {
            fired = true
            parent.secondary()
        }
    }
}
