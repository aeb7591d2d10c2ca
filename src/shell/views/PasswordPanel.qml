import QtQuick
import Vesk.Ui

// Changes the password, at the player's wish or because the server demands it.
Dialog {
    id: panel

    required property QtObject login

    function submit() {
        login.ResetPassword(oldPassword.text, newPassword.text)
    }

    title: login.passwordDemanded ? "Set a new password" : "Change password"
    panelWidth: 460
    panelHeight: 304
    raised: true
    closable: !login.passwordDemanded
    onCloseRequested: login.passwordPanelOpen = false

    Column {
        width: parent.width
        spacing: 16

        Field {
            id: oldPassword
            objectName: "oldPassword"
            width: parent.width
            placeholder: "Old password"
            icon: "key"
            password: true
            focus: true
            KeyNavigation.down: newPassword
            onAccepted: panel.submit()
        }
        Field {
            id: newPassword
            objectName: "NewPassword"
            width: parent.width
            placeholder: "New password, up to 8 characters"
            icon: "key"
            password: true
            onAccepted: panel.submit()
        }
        Row {
            spacing: 12

            Button {
                objectName: "changepass"
                width: 240
                height: 56
                text: "Change"
                primary: true
                display: true
                onClicked: panel.submit()
            }
            Button {
                objectName: "cancel"
                width: 160
                height: 56
                text: panel.closable ? "Cancel" : "Cancel and quit"
                onClicked: panel.closable ? panel.closeRequested() : panel.login.Shutdown()
            }
        }
    }
}
