/*
 * Turns the menus into lobby buttons and opens the game screens behind them. Choosing a menu drops
 * the old buttons and starts a listing, which fetches the game list into Globals and matches its
 * games against the lobby entries. A button keeps only a position in that list, so buttons and
 * list must change together. Entering a screen by name takes the same path, with an opening that
 * the listing carries out at its end.
 */
#include "shell/menu_script.h"

#include "shell/game_entry.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/barcode.h"

namespace vesk {

using Globals::catalogue;

namespace {
constexpr const char* listUnread = "The games of this menu could not be read";
} // namespace

MenuScript::MenuScript(Connectivity& links, engine::Screens& screens, std::vector<LobbyEntry> entries)
    : links_(links), screens_(screens), entries_(std::move(entries)), login_(links) {
    // The menus and the trouble both depend on the login's state, so each change of it is passed
    // on as both signals.
    connect(&login_, &LoginScript::changed, this, &MenuScript::menusChanged);
    connect(&login_, &LoginScript::changed, this, &MenuScript::troubleChanged);
}

QStringList MenuScript::menus() const {
    QStringList names;
    for (const wire::game_menu& menu : catalogue.MenuItems)
        names << QString::fromUtf8(menu.menu_name.c_str()).trimmed();
    return names;
}

QVariantList MenuScript::buttons() const {
    QVariantList list;
    for (const GameButton& button : buttons_) {
        // The position holds because choose clears the buttons before it asks for another list.
        const wire::lottery& game = catalogue.GameList[button.position];
        list << QVariantMap{{"name", QString::fromStdString(button.name)},
                            {"title", QString::fromStdString(button.entry->title)},
                            {"art", QString::fromStdString(button.entry->art)},
                            {"drawType", QString(QChar::fromLatin1(game.dr_type))},
                            {"instant", Globals::traitsOf(game.lt_type).instant}};
    }
    return list;
}

QString MenuScript::trouble() const {
    const QString ofTheLogin = login_.trouble();
    // Trouble from the login comes first, and the unread list shows only without it.
    return ofTheLogin.isEmpty() && listUnread_ ? listUnread : ofTheLogin;
}

void MenuScript::MenuItemClick(int menu) {
    // A screen that is loading still fills Globals for its game, which a new list would disturb.
    if (!screens_.loading())
        choose(menu, std::nullopt);
}

void MenuScript::choose(int menu, std::optional<Opening> opening) {
    chosenMenu_ = menu;
    // The game list is about to be replaced, so no game can be entered from the last one.
    buttons_.clear();
    listed_ = false;
    listing_.start([this, menu, opening] { return listGames(menu, opening); });
    emit buttonsChanged();
}

engine::Steps MenuScript::listGames(int menu, std::optional<Opening> opening) {
    // A copy, since the steps run on over later frames. An index outside the menus throws here.
    const wire::game_menu chosen = catalogue.MenuItems.at(menu);
    const int unanswered = links_.trdb.unanswered();
    TRDB::Listing listing = TRDB::Listing::Refused;
    co_await links_.trdb.Get_Games(chosen, listing);
    const bool read = listing == TRDB::Listing::Read;
    // A list that another choice has come after is not the one that the lobby is to show.
    const bool current = !listing_.superseded();
    if (read && current) {
        // Games and menu items are paired by position, so the shorter list sets the limit: 5 games
        // and 4 items give 4 pairs.
        const int count = static_cast<int>(std::min(catalogue.GameList.size(), chosen.menuitems.size()));
        for (const LobbyEntry& entry : entries_) {
            for (int position = 0; position < count; ++position) {
                const std::string name =
                    entry.buttonFor(catalogue.GameList[position], chosen.menuitems[position]);
                if (name.empty())
                    continue;
                // There is one button of each name; of several games it serves the last.
                std::erase_if(buttons_, [&](const GameButton& button) { return button.name == name; });
                // Points into entries_, which must therefore not be changed while buttons exist.
                buttons_.push_back({name, &entry, position});
            }
        }
    }
    // Stands before the check below, so a failed query is told even when another menu has been
    // chosen since. A superseded listing then leaves the flags and signals to the newer one.
    tellIfUnanswered(links_.trdb, unanswered, "Please choose the menu again.");
    if (!current)
        co_return;
    // A menu that shows no games must say why, as one whose list did not come does.
    listUnread_ = listing == TRDB::Listing::Unreadable;
    if (listUnread_)
        MessageBox::Show(std::string(listUnread) + ".\nPlease log in again.");
    listed_ = true;
    emit buttonsChanged();
    emit troubleChanged();
    // The position was found among the menu's items, and the game list may be shorter than those.
    if (opening && opening->position < std::ssize(catalogue.GameList))
        open(*opening->entry, opening->position);
}

// The link is closed before the lobby loads, so the lobby does not start on the old one.
void MenuScript::logInAgain() {
    links_.disconnect();
    screens_.load(Globals::deployment.lobbyScreen());
}

// An index that no longer fits, such as one from before the buttons were cleared, is ignored.
void MenuScript::enter(int button) {
    if (!screens_.loading() && button >= 0 && button < std::ssize(buttons_))
        open(*buttons_[button].entry, buttons_[button].position);
}

// True means that a menu holding such a game was chosen; the game itself opens later, at the end
// of the listing.
bool MenuScript::enterScreen(const std::string& screen) {
    const auto entry = std::ranges::find(entries_, screen, &LobbyEntry::screen);
    if (entry == entries_.end())
        return false;
    // On demand first: such a game can be played without waiting for a draw.
    for (const char dr_type : {Globals::DRTYPE_SPIN, Globals::DRTYPE_TIMER}) {
        // All menus are searched for one draw type before the next is tried, so a spin game in the
        // last menu wins over a timer game in the first.
        for (int menu = 0; menu < std::ssize(catalogue.MenuItems); ++menu) {
            const auto& items = catalogue.MenuItems[menu].menuitems;
            const auto item = std::ranges::find_if(items, [&](const wire::game_menu_item& candidate) {
                // Compares menu items rather than games, because the game list holds one menu's
                // games at a time.
                return candidate.lt_type == entry->lt_type && candidate.dr_type == dr_type &&
                       (entry->totalno == 0 || entry->totalno == candidate.totalno);
            });
            if (item == items.end())
                continue;
            // The item's place in its menu serves as the game's position in the list to come.
            choose(menu, Opening{&*entry, static_cast<int>(item - items.begin())});
            return true;
        }
    }
    return false;
}

// The item is handed over by value, so the steps that run during the loading keep their own copy.
void MenuScript::open(const LobbyEntry& entry, int position) {
    screens_.load(entry.screen,
                  LevelValuesInitFunc(links_.trdb, position,
                                      catalogue.MenuItems.at(chosenMenu_).menuitems.at(position)));
}

// True means that the line had a ticket's full length, not that a claim was sent. The mark in
// front is checked and cut off before the rest is decoded, and a line that yields no number sends
// nothing.
bool MenuScript::BarcodeInputOnValueChanged(const QString& text) {
    using namespace wire::BarcodeGenerator;
    if (text.size() != static_cast<qsizetype>(ticketLineLength))
        return false;
    if (text.front() != ticketMark)
        MessageBox::Show("Coupon is not this Terminal.");
    else if (const auto tranNo = GenerateTranString(text.mid(1).toStdString()))
        links_.client.WinningClaimRequest(*tranNo);
    return true;
}

} // namespace vesk
