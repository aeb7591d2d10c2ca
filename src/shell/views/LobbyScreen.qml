import QtQuick
import Vesk.Ui
import Vesk.Shell

// Login and lobby, in the palette of the brand layout.
FocusScope {
    id: root

    required property QtObject screen
    readonly property QtObject login: screen.login
    readonly property bool windowOpen: login.termsOpen || login.passwordDemanded || login.passwordPanelOpen

    anchors.fill: parent
    focus: true

    Backdrop {}

    Loader {
        anchors.fill: parent
        active: !root.login.loggedIn
        focus: active
        sourceComponent: LoginPanel { login: root.login }
    }
    Loader {
        anchors.fill: parent
        active: root.login.loggedIn
        enabled: !root.windowOpen
        focus: active && enabled
        sourceComponent: Lobby { menu: root.screen }
    }
    Loader {
        anchors.fill: parent
        active: root.login.termsOpen
        focus: active
        sourceComponent: TermsWindow { onAgreed: root.login.Agreement() }
    }
    Loader {
        anchors.fill: parent
        active: root.login.passwordDemanded || root.login.passwordPanelOpen
        focus: active
        sourceComponent: PasswordPanel { login: root.login }
    }
}
