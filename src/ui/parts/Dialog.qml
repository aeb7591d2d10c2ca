import QtQuick
import Vesk.Ui

// A window over a dimmed screen, which takes no presses meanwhile. Children go below the title.
FocusScope {
    id: dialog

    property string title
    property real panelWidth: 560
    property real panelHeight: 320
    // Stands at the top, clear of the on-screen keyboard.
    property bool raised: false
    property bool closable: true
    property alias closeName: closeButton.objectName
    // Goes between the title and the close button.
    property alias header: headerRow.data
    default property alias content: body.data
    readonly property alias panel: panel

    signal closeRequested()

    anchors.fill: parent
    focus: visible
    Keys.onEscapePressed: if (closable) closeRequested()

    Rectangle {
        anchors.fill: parent
        color: "#b8000000"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Panel {
        id: panel
        x: Math.round((parent.width - width) / 2)
        y: Math.round(dialog.raised ? Math.max(12, (parent.height - 290 - height) / 2) : (parent.height - height) / 2)
        width: dialog.panelWidth
        height: dialog.panelHeight
        radius: 18
        border.color: Theme.brass
        border.width: 2

        Numeral {
            x: 26
            y: 12
            height: 48
            text: dialog.title
            size: 34
            color: Theme.brassLight
        }
        Row {
            id: headerRow
            anchors.right: closeButton.left
            anchors.rightMargin: 20
            y: 12
            spacing: 8
        }
        Rectangle {
            x: 24
            y: 70
            width: parent.width - 48
            height: 1
            color: Theme.hairline
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 24
            anchors.topMargin: 86
        }
        Button {
            id: closeButton
            objectName: "close"
            x: parent.width - width - 16
            y: 12
            visible: dialog.closable
            icon: "close"
            onClicked: dialog.closeRequested()
        }
    }
}
