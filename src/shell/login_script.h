#pragma once

#include "links/connectivity.h"

#include <QObject>

namespace vesk {

/// The way from the login panel to the lobby, past the terms and a demanded password change.
class LoginScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn_ NOTIFY changed)
    Q_PROPERTY(bool isLoginPresed READ isLoginPresed NOTIFY changed)
    Q_PROPERTY(bool termsOpen MEMBER termsOpen_ NOTIFY changed)
    Q_PROPERTY(bool passwordDemanded READ passwordDemanded NOTIFY changed)
    Q_PROPERTY(bool passwordPanelOpen MEMBER passwordPanelOpen_ NOTIFY changed)

public:
    explicit LoginScript(Connectivity& links);

    bool isLoginPresed() const { return isLoginPresed_; }
    bool passwordDemanded() const;
    /// What keeps the lobby from offering all that the servers have, in a few words; empty when nothing does.
    QString trouble() const;

    Q_INVOKABLE void Login(const QString& user, const QString& password);
    Q_INVOKABLE void Agreement();
    /// For both password panels; the open one closes once the server confirms.
    Q_INVOKABLE void ResetPassword(const QString& oldPassword, const QString& newPassword);
    Q_INVOKABLE void setbrowserReq();
    /// Also the logout, and the cancel of a demanded password change.
    Q_INVOKABLE void Shutdown();

signals:
    void changed();

private:
    engine::Steps loginSteps(std::string user, std::string password);
    engine::Steps awaitConfirmation();
    /// Once the lobby is in front.
    void tellTrouble() const;

    Connectivity& links_;
    bool loggedIn_;
    bool isLoginPresed_ = false;
    bool termsOpen_ = false;
    bool passwordPanelOpen_ = false;
    engine::Sequence attempt_;
    engine::Sequence confirmation_;
};

} // namespace vesk
