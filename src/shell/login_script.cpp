/*
 * Leads the player from the login panel to the lobby, with flags that QML follows through the
 * changed signal. The login and the wait for a password confirmation run as sequences over several
 * frames, while the other calls act at once. Trouble with the links is told when the terms no
 * longer cover the lobby.
 */
#include "shell/login_script.h"

#include "engine/platform.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {

using Globals::login;

// Starts from the shared login state, so one made while the player is logged in does not ask for a
// login again.
LoginScript::LoginScript(Connectivity& links) : links_(links), loggedIn_(login.isLoggedIn) {}

bool LoginScript::passwordDemanded() const {
    return loggedIn_ && !termsOpen_ && login.changePasswd;
}

QString LoginScript::trouble() const {
    if (!loggedIn_)
        return {};
    if (!links_.trdb.connected())
        return "The link to the result server was lost";
    if (!Globals::catalogue.readWhole)
        return Globals::catalogue.MenuItems.empty() ? "The game list could not be read"
                                                    : "The game list could not be read in full";
    return {};
}

void LoginScript::tellTrouble() const {
    if (const QString words = trouble(); !words.isEmpty())
        MessageBox::Show(words.toStdString() + ".\nPlease log in again.");
}

void LoginScript::Login(const QString& user, const QString& password) {
    if (user.isEmpty() || password.isEmpty())
        MessageBox::Show("Enter a UserName and Password");
    else if (!isLoginPresed_ && !loggedIn_)
        attempt_.start(loginSteps(user.toStdString(), password.toStdString()));
}

// The strings are taken by value because the steps outlive the call that started them.
engine::Steps LoginScript::loginSteps(std::string user, std::string password) {
    isLoginPresed_ = true;
    emit changed();
    // Gives the screen a frame to show the pressed button before the login begins.
    co_await engine::nextFrame();

    co_await links_.logIn(std::move(user), std::move(password), loggedIn_);
    termsOpen_ = loggedIn_ && Globals::deployment.showTermWindow;
    isLoginPresed_ = false;
    // Must come before any trouble is told, or it would close that message too.
    if (loggedIn_)
        MessageBox::instance().CloseButtonClick();
    // While the terms are open, Agreement tells it instead.
    if (loggedIn_ && !termsOpen_)
        tellTrouble();
    emit changed();
}

void LoginScript::Agreement() {
    termsOpen_ = false;
    tellTrouble();
    emit changed();
}

void LoginScript::ResetPassword(const QString& oldPassword, const QString& newPassword) {
    // An empty password could be set, but never again be logged in with.
    if (oldPassword.isEmpty() || newPassword.isEmpty())
        return MessageBox::Show("Enter the old and the new password");
    links_.client.Resetpassword(oldPassword.toStdString(), newPassword.toStdString());
    confirmation_.start(awaitConfirmation());
}

engine::Steps LoginScript::awaitConfirmation() {
    const double interval = passwordDemanded() ? 0 : 1;
    // Taking the flag also clears it, so one confirmation does not end the wait for a later change
    // as well.
    while (!std::exchange(login.ispasssetReq, false))
        co_await engine::wait(interval);
    passwordPanelOpen_ = false;
    emit changed();
}

void LoginScript::setbrowserReq() {
    links_.client.setbrowserReq();
}

void LoginScript::Shutdown() {
    login.isLoggedIn = false;
    engine::platform().quit();
}

} // namespace vesk
