import QtQuick
import Vesk.Ui
import Vesk.Shell

FocusScope {
    id: panel

    required property QtObject login

    function submit() {
        login.Login(user.text, password.text)
    }

    // While Tab is held, the password field has the focus, and while the left Shift is held with it, the
    // user name: as the key goes down, and in every frame after, whatever else was touched meanwhile, as
    // long as the focus is in the panel and no cover has taken it.
    function followHeldTab() {
        if (HeldKeys.tab && panel.activeFocus)
            (HeldKeys.leftShift ? user : password).forceActiveFocus()
    }

    focus: true
    // The fields leave Tab to the panel, rather than pass the focus along on their own.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            followHeldTab()
            event.accepted = true
        }
    }

    Connections {
        target: HeldKeys

        function onHeld() { panel.followHeldTab() }
    }

    // Centred in what the on-screen keyboard leaves free, and left there whether it is open or not, so that
    // the fields do not move under a pointer on its way to them.
    Item {
        x: (parent.width - width) / 2
        y: Math.round((parent.height - height - (Terminal.screenKeyboard ? 200 : 0)) / 2)
        width: 1040
        height: 380

        Item {
            width: 540
            height: parent.height

            Glow {
                anchors.centerIn: parent
                width: 640
                height: 460
                color: "#40ffe9a8"
            }
            Card { x: 322; y: 40; height: 170; value: 38; rotation: 10 }
            Card { x: 378; y: 62; height: 170; value: 39; rotation: 26 }
            RouletteWheel { x: 90; y: -14; size: 300; turn: 24 }
            ChipStack { x: 44; y: 176; size: 92; amount: 500 }
            ChipStack { x: 112; y: 214; size: 80; amount: 25 }
            Die { x: 352; y: 218; size: 62; face: 5; color: Theme.red; rotation: -14 }
            Die { x: 420; y: 230; size: 54; face: 3; rotation: 18 }
            Wordmark {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 310
                size: 72
            }
        }

        Panel {
            anchors.right: parent.right
            width: 420
            height: parent.height
            radius: 18
            border.color: Theme.brass
            border.width: 2

            Column {
                x: 36
                y: 26
                width: parent.width - 72
                spacing: 16

                Numeral {
                    text: "Welcome"
                    size: 44
                    color: Theme.brassLight
                }
                Field {
                    id: user
                    objectName: "USERNAME"
                    width: parent.width
                    placeholder: "User name"
                    icon: "user"
                    maximumLength: 15
                    focus: true
                    activeFocusOnTab: false
                    KeyNavigation.down: password
                    onAccepted: panel.submit()
                }
                Field {
                    id: password
                    objectName: "PASSWORD"
                    width: parent.width
                    placeholder: "Password"
                    icon: "key"
                    password: true
                    activeFocusOnTab: false
                    onAccepted: panel.submit()
                }
                Row {
                    spacing: 12

                    Button {
                        objectName: "login"
                        width: 228
                        height: 60
                        text: panel.login.isLoginPresed ? "Connecting" : "Log in"
                        primary: true
                        display: true
                        onClicked: panel.submit()
                    }
                    Button {
                        objectName: "ButtonClear"
                        width: 108
                        height: 60
                        text: "Clear"
                        onClicked: {
                            user.clear()
                            password.clear()
                            user.forceActiveFocus()
                        }
                    }
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 10
                    text: "For amusement purpose only"
                }
            }
        }
    }

    Button {
        objectName: "shutdown"
        x: parent.width - width - 12
        y: 8
        icon: "power"
        onClicked: panel.login.Shutdown()
    }
}
