#pragma once

#include "engine/screens.h"
#include "shell/lobby_entry.h"
#include "shell/login_script.h"

namespace vesk {

/// The login-and-lobby screen: menus, game buttons, the way into a game, and the ticket scanner.
class MenuScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* login READ login CONSTANT)
    Q_PROPERTY(QStringList menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(int chosenMenu MEMBER chosenMenu_ NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(QString trouble READ trouble NOTIFY troubleChanged)
    /// A menu's game list is on its way.
    Q_PROPERTY(bool listing READ listing NOTIFY buttonsChanged)

public:
    MenuScript(Connectivity& links, engine::Screens& screens, std::vector<LobbyEntry> entries);

    QObject* login() { return &login_; }
    QStringList menus() const;
    QVariantList buttons() const;
    QString trouble() const;
    bool listing() const { return listing_.running() && !listed_; }

    Q_INVOKABLE void MenuItemClick(int menu);
    /// Closes both links and shows the login, from which the next login fetches everything anew.
    Q_INVOKABLE void logInAgain();
    Q_INVOKABLE void enter(int button);
    /// Opens a screen on the first game, of any menu, that it can serve, once that menu's game list is
    /// in. False when there is none.
    bool enterScreen(const std::string& screen);

    /// Looks at the scan field after each change. True when the field is to be emptied.
    Q_INVOKABLE bool BarcodeInputOnValueChanged(const QString& text);

signals:
    void menusChanged();
    void buttonsChanged();
    void troubleChanged();

private:
    struct GameButton {
        std::string name;
        const LobbyEntry* entry;
        int position;
    };
    /// A game to enter once the list that holds it is in.
    struct Opening {
        const LobbyEntry* entry;
        int position;
    };
    /// Shows the menu as chosen and fetches its game list. A menu chosen while a list is on its way is
    /// fetched after it, and only the last one chosen gets its buttons.
    void choose(int menu, std::optional<Opening> opening);
    engine::Steps listGames(int menu, std::optional<Opening> opening);
    void open(const LobbyEntry& entry, int position);

    Connectivity& links_;
    engine::Screens& screens_;
    const std::vector<LobbyEntry> entries_;
    LoginScript login_;
    int chosenMenu_ = -1;
    std::vector<GameButton> buttons_;
    engine::Latest listing_;
    /// The list that the lobby shows is in, while the steps that fetched it end.
    bool listed_ = false;
    /// The server answered for the chosen menu with a list that cannot be read.
    bool listUnread_ = false;
};

} // namespace vesk
