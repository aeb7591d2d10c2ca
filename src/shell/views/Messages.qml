import QtQuick
import Vesk.Ui

// The message box, the update pop-up and the box that announces a lost link.
Item {
    id: messages

    readonly property QtObject box: Terminal.messages

    anchors.fill: parent

    Shortcut {
        sequence: "Escape"
        enabled: messages.box.open
        onActivated: messages.box.CloseButtonClick()
    }

    // It hangs just below the top bar, so that the balance, the stake and the win along the bar stay in
    // sight while it is read, and it is no wider than its words, so that it hides little of the board.
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        width: Math.max(320, Math.min(548, unwrapped.width + 96))
        height: Math.max(58, message.height + 14)
        visible: messages.box.open
        upper: "#fffaea"
        lower: "#eadcb4"
        border.color: Theme.brass
        border.width: 2

        Sphere {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            color: messages.box.transaction ? Theme.green : "#a8701a"

            Icon {
                anchors.centerIn: parent
                name: messages.box.transaction ? "history" : "info"
                color: "white"
            }
        }
        // The words on one line each, as wide as they would stand unwrapped.
        Label {
            id: unwrapped
            visible: false
            text: message.text
            size: message.size
            strong: true
        }
        Label {
            id: message
            objectName: "message"
            x: 56
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 76
            text: messages.box.text
            size: 18
            strong: true
            color: Theme.ink
            wrapMode: Text.Wrap
            maximumLineCount: 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: messages.box.CloseButtonClick()
        }
    }

    component Notice: Label {
        objectName: "message"
        width: parent.width
        size: 19
        lineHeight: 1.25
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Loader {
        anchors.fill: parent
        active: messages.box.updateWanted
        focus: active
        onActiveChanged: if (!active) messages.Window.window.stage.forceActiveFocus()

        sourceComponent: Dialog {
            title: "Update needed"
            panelHeight: 250
            onCloseRequested: messages.box.closeUpdate()

            Notice { text: "This terminal's version does not match the server's. Please install the current version." }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 12

                Button {
                    objectName: "update"
                    text: "Get the update"
                    primary: true
                    focus: true
                    onClicked: messages.box.OpenUrl()
                }
                Button {
                    objectName: "quit"
                    text: "Quit"
                    onClicked: messages.box.CloseAndQuit()
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: messages.box.serverText !== ""
        focus: active
        onActiveChanged: if (!active) messages.Window.window.stage.forceActiveFocus()

        sourceComponent: Dialog {
            title: "Connection lost"
            panelHeight: 190
            closable: messages.box.serverBoxCloses
            onCloseRequested: messages.box.CloseServerPopUp()

            Notice {
                height: parent.height
                text: messages.box.serverText
            }
        }
    }
}
