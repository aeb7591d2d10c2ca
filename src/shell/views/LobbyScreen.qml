import QtQuick
import Vesk.Ui
import Vesk.Shell

// Login and lobby, in the palette of the brand layout.
FocusScope {
    id: root

    required property QtObject screen
    readonly property QtObject login: screen.login
    // What the player is dealing with. It alone has the keyboard.
    readonly property string front: !login.loggedIn ? "login"
                                  : login.termsOpen ? "terms"
                                  : login.passwordDemanded || login.passwordPanelOpen ? "password" : "lobby"

    anchors.fill: parent
    focus: true

    component Layer: Loader {
        required property string name

        anchors.fill: parent
        active: root.front === name
        enabled: root.front === name
        focus: root.front === name
    }

    Backdrop {}
    Layer {
        name: "login"
        sourceComponent: LoginPanel { login: root.login }
    }
    Layer {
        name: "lobby"
        active: root.front !== "login"
        sourceComponent: Lobby { menu: root.screen }
    }
    Layer {
        name: "terms"
        sourceComponent: TermsWindow { onAgreed: root.login.Agreement() }
    }
    Layer {
        name: "password"
        sourceComponent: PasswordPanel { login: root.login }
    }
}
