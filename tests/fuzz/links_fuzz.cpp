// Feeds arbitrary frames to both links, over real sockets, with any of the games open.
//
// An input names a game and goes on as a list of steps: a kind, a length and that many bytes. Some
// kinds wrap their bytes in a sound header, or the fuzzer would rarely get past the game's code.
//
// Each input is a session of its own, from the login on, so that whatever it finds its input repeats
// alone; within it the player may leave the game and come back, to a new history and the same links.
//
// Besides crashes it looks, after every step, for what must always hold: every amount is a finite
// number to the cent, on screen and in the history; the balance follows its one rule while betting is
// open; each draw of a ticket is booked once, and each ticket printed once as an original; a sale is
// booked only from a reply whose counts hold its bytes, for the open game and a draw that was sold, at
// what its lines stake; each link either reads on or has ended with its message; and a reply of menus
// that reads whole keeps every menu, with names that a player can read.

#include "app/games.h"
#include "engine/platform.h"
#include "frames.h"
#include "house/house.h"
#include "links/connectivity.h"
#include "shell/game_entry.h"
#include "state/deployment.h"
#include "state/message_box.h"
#include "table/board_game.h"

#include "ui/terminal_status.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

namespace vesk {
namespace {

void finding(const std::string& what) {
    std::cerr << "Finding: " << what << std::endl;
    std::abort();
}

void textOf(const QVariant& value, QStringList& texts, int depth);

/// Reads everything that a view could bind to, and keeps its texts.
void lookAt(const QObject& object, QStringList& texts, int depth = 0) {
    for (int i = 0; i < object.metaObject()->propertyCount(); ++i)
        textOf(object.metaObject()->property(i).read(&object), texts, depth);
}

void textOf(const QVariant& value, QStringList& texts, int depth) {
    if (const auto* part = value.value<QObject*>()) {
        if (depth < 2)
            lookAt(*part, texts, depth + 1);
    } else if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        for (const QVariant& item : value.toList())
            textOf(item, texts, depth);
    } else if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant& item : value.toMap())
            textOf(item, texts, depth);
    } else if (value.typeId() == QMetaType::QString) {
        texts << value.toString();
    }
}

void lookAt(const QObject& object) {
    QStringList texts;
    lookAt(object, texts);
    static const QRegularExpression notANumber("(^|[^a-z])-?(inf|nan)([^a-z]|$)",
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : texts)
        if (notANumber.match(text).hasMatch())
            finding("a text on screen reads " + text.toStdString());
}

/// Found by a server written apart from this terminal: a name beyond ASCII, or an entry whose letters name
/// no game, once dropped that menu, all after it and the account, from a reply that was whole.
void checkMenus(wire::ByteView reply) {
    const auto& menus = Globals::catalogue.MenuItems;
    wire::Reader in(reply);
    const int count = in.i16();
    if (Globals::catalogue.readWhole && in.good() && count >= 0 && std::ssize(menus) != count)
        finding("a reply of menus read whole keeps " + std::to_string(menus.size()) + " of its " +
                std::to_string(count));
    for (const wire::game_menu& menu : menus) {
        std::string_view name = menu.menu_name;
        for (; !name.empty(); name.remove_prefix(1))
            if (name.starts_with("\xEF\xBF\xBD"))
                name.remove_prefix(2);
            else if (static_cast<unsigned char>(name.front()) >= 0x80)
                finding("a menu is named in bytes beyond ASCII");
    }
}

bool toTheCent(double amount) {
    return std::isfinite(amount) && Globals::get2Decimal(amount) == amount;
}

/// What the links and the history must hold whatever came before.
void checkState() {
    const Globals::Money& money = Globals::money;
    // The server's own figures need not be rounded; what is shown is.
    for (const double amount : {money.MaxDebitBalance, money.tran_bal, money.unbooked})
        if (!std::isfinite(amount))
            finding("the account holds " + std::to_string(amount));
    for (const double amount : {money.userMoney, money.totalBet})
        if (!toTheCent(amount))
            finding("an amount shown is " + std::to_string(amount));
    // A show that already takes stakes for the next draw holds the balance until its round's clear.
    const bool sold = Globals::round.timerBetPlaced;
    if (Globals::round.boolInteractable && !sold && money.userMoney != Globals::balanceDue())
        finding("the balance shown is " + std::to_string(money.userMoney) + ", and is due " +
                std::to_string(Globals::balanceDue()));

    std::set<std::pair<std::string, std::string>> draws;
    for (const Globals::history_struct& row : Globals::round.listHistory) {
        for (const double amount : {row.open_bal, row.total_bet, row.total_win, row.bal_cr_dr,
                                    row.rolling_com.value_or(0), row.close_bal()})
            if (!toTheCent(amount))
                finding("a history row holds " + std::to_string(amount));
        if (row.isSale() && !draws.emplace(row.trans_id, row.play_draw).second)
            finding("ticket " + row.trans_id + " is booked twice for " + row.play_draw);
    }
}

class Rig : test::Frames {
public:
    Rig() {
        engine::platform() = {[] {}, [](const QString&) {},
                              [this](auto&, const QStringList& arguments, const auto& done) {
                                  printed(arguments.last());
                                  done();
                              },
                              folder_.path(), folder_.path()};
        {
            const auto in = house_.access();
            Globals::deployment.server.server_port = in.game.port();
            Globals::deployment.server.trdb_port = in.results.port();
        }
        connect();
        for (const wire::game_menu& menu : std::vector(Globals::catalogue.MenuItems))
            noteGamesOf(menu);
    }

    void play(wire::ByteView input) {
        connect();
        wire::Reader in(input);
        const Visit& visit = visits_[in.u8() % visits_.size()];
        enter(visit);
        Globals::setServerTime(visit.clock.ServerDateTime);
        Globals::money = visit.money;

        std::unique_ptr<GameScreen> game;
        for (int steps = 0; steps < 24; ++steps) {
            const int kind = in.u8();
            const std::string text = in.text(in.u8());
            if (!in.good())
                break;
            const wire::Bytes data(text.begin(), text.end());
            if (kind % 8 == 0 && !game) {
                answerWith(data);
                ask(kind / 8);
                continue;
            }
            if (!game)
                game = open(visit);
            if (kind % 8 == 6 && kind / 8 % 2 == 1) {
                comeBack(game, visit);
            } else {
                step(*game, kind, data);
            }
            checkState();
            checkBookings();
        }
        if (!game)
            game = open(visit);
        lookAt(*game);
        if (game->showing())
            run(120, 4);
        openHistory(*game);
        checkState();
        lookAt(status_);
        checkLinks();
    }

private:
    /// The shared state as entering a game leaves it.
    struct Visit {
        GameRow row;
        Globals::Catalogue catalogue = Globals::catalogue;
        Globals::Clock clock = Globals::clock;
        Globals::Pays pays = Globals::pays;
        Globals::Round round = Globals::round;
        Globals::Money money = Globals::money;
    };

    /// The shared state as entering the game leaves it, but for the money, which is the session's.
    static void enter(const Visit& visit) {
        Globals::catalogue = visit.catalogue;
        Globals::clock = visit.clock;
        Globals::pays = visit.pays;
        Globals::round = visit.round;
        Globals::login.isDataAvailabel = true;
    }

    /// Out to the lobby and back: the history is new; the links, what they booked and the server's clock
    /// are not.
    void comeBack(std::unique_ptr<GameScreen>& game, const Visit& visit) {
        game.reset();
        const Globals::Clock session = Globals::clock;
        enter(visit);
        Globals::clock.ServerDateTime = session.ServerDateTime;
        Globals::clock.loginresponseTime = session.loginresponseTime;
        Globals::GetLastDraw();
        game = open(visit);
    }

    void connect() {
        links_.reset();
        MessageBox::instance().CloseButtonClick();
        links_.emplace();
        originals_.clear();
        sound_.clear();
        unchecked_ = false;
        house_->game.requests.clear();
        house_->game.recording = true;
        house_->game.silent = false;
        house_->results.intercept = nullptr;
        bool loggedIn = false;
        complete(links_->logIn("fuzz", "fuzz", loggedIn));
        if (!loggedIn)
            std::abort();
        house_->game.silent = true;
        // So that every ticket goes to the printer.
        Globals::login.TempCh = 'R';
    }

    /// A ticket's original is printed once; its duplicate copy says so.
    void printed(const QString& copy) {
        QFile file(copy);
        const QByteArray stream = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (stream.contains("*Duplicate Copy"))
            return;
        // The barcode line holds the ticket's number.
        const QByteArray barcode = stream.mid(stream.lastIndexOf("\x1D\x6B\x45\x0E"));
        if (!originals_.insert(barcode.toStdString()).second)
            finding("a ticket's original is printed twice");
    }

    /// Each link reads on, or has ended and said so.
    void checkLinks() {
        // Bytes that came as they were may have left a frame torn, which takes what follows as its own
        // until its wait is over and ends the link; or they have fallen into step again.
        Globals::round.boolCanPlaceBets = false;
        for (int probe = 0; probe < 3 && Globals::login.isLoggedIn && !Globals::round.boolCanPlaceBets;
             ++probe) {
            if (probe > 0)
                run(static_cast<double>(Globals::deployment.frameWait.count()) + 1, 4);
            if (Globals::login.isLoggedIn)
                receive({wire::BET_STARTSTOP, wire::Writer().i16(0).bytes()});
        }
        if (!Globals::login.isLoggedIn) {
            if (Globals::login.Server_Error.empty())
                finding("the game link ended without a word");
            return;
        }
        if (!Globals::round.boolCanPlaceBets)
            finding("the game link reads no more");
        answerWith(wire::Writer().i16(0).amount(12.5).bytes());
        std::optional<double> balance;
        complete(links_->trdb.fetchBalance(balance));
        if (balance != 12.5)
            finding("the result link reads no more");
    }

    /// Runs a query, or the login, to its end, while the house answers and the game's time passes.
    void complete(engine::Steps steps) {
        engine::Sequence sequence;
        sequence.start(std::move(steps));
        while (sequence.running()) {
            house_.access();
            run(1.0 / 30);
        }
    }

    void noteGamesOf(const wire::game_menu& menu) {
        TRDB::Listing listing{};
        complete(links_->trdb.Get_Games(menu, listing));
        for (int position = 0; position < std::ssize(menu.menuitems); ++position) {
            complete(LevelValuesInitFunc(links_->trdb, position, menu.menuitems[position]));
            for (const GameRow& row : gameTable()) {
                const wire::lottery& game = Globals::currentGame();
                if (row.entry.lt_type != game.lt_type ||
                    (row.entry.totalno && row.entry.totalno != menu.menuitems[position].totalno))
                    continue;
                // A few draw times serve as well as a day's, and are quicker to copy.
                Visit& visit = visits_.emplace_back(Visit{row});
                visit.clock.DrawTimeArray = {"120000", "120020", "120200"};
                for (wire::lottery& listed : visit.catalogue.GameList)
                    listed.drawTimes = visit.clock.DrawTimeArray;
            }
        }
    }

    std::unique_ptr<GameScreen> open(const Visit& visit) {
        answerWith({0, 0});
        auto game = visit.row.make();
        game->open();
        if (!game->started())
            qobject_cast<LevelSelector*>(game->property("levels").value<QObject*>())->PlayLevel(1);
        return game;
    }

    void answerWith(const wire::Bytes& data) {
        answer_ = data;
        house_->results.intercept = [data](house::Server::Peer& peer, const wire::Frame& request) {
            peer.connection.send({request.tran_type, data});
            return true;
        };
    }

    void ask(int query) {
        TRDB& trdb = links_->trdb;
        constexpr std::array ofTheGame{&TRDB::levelLimits, &TRDB::playerLevel, &TRDB::payoutScheme,
                                       &TRDB::dayStakes,   &TRDB::results,     &TRDB::series};
        if (query % 8 < std::ssize(ofTheGame))
            return complete(trdb.fetch(*ofTheGame[query % 8]));
        // These replace the catalogue, in which the game must stay open.
        const Globals::Catalogue catalogue = Globals::catalogue;
        if (query % 8 == 6) {
            complete(trdb.Init());
            checkMenus(answer_);
        } else {
            const wire::game_menu none;
            TRDB::Listing listing{};
            complete(trdb.Get_Games(none, listing));
        }
        Globals::catalogue = catalogue;
    }

    void step(GameScreen& game, int kind, const wire::Bytes& data) {
        constexpr std::uint16_t types[] = {6, 128, 133, 141, 151, 152, 177, 215, 220, 222, 225};
        const int detail = kind / 8;
        switch (kind % 8) {
        case 0: return answerWith(data);
        case 1:
            return receive({types[detail % std::size(types)], data, false, detail < 22 ? 1 : 20 - detail});
        case 2: return receive({wire::BROADCAST_RESULT, broadcast(data, detail == 0)});
        case 3:
            // Most replies answer a sale; one comes unasked when bit 6 of its first byte is set.
            if (data.empty() || (data[0] & 64) == 0)
                stake(game, {0});
            return receive({wire::SALETRAN, saleReply(data), false, detail / 4, std::uint8_t(detail % 4)});
        case 4: return run(detail, 4);
        case 5: return stake(game, data);
        case 6: return openHistory(game);
        default:
            // The bytes as they are, which may leave a frame torn until a later step waits it out.
            if (detail >= 24) {
                // What these bytes come to is the terminal's reading alone.
                unchecked_ = true;
                house_->game.sendBytesToAll(data);
                return run(0.25, 4);
            }
            wire::FrameAssembler assembler(detail % 2 ? wire::Header::sheader : wire::Header::cheader);
            for (assembler.feed(data); const auto frame = assembler.next();)
                receive(*frame);
        }
    }

    void receive(const wire::Frame& frame) {
        if (frame.tran_type == wire::SALETRAN && frame.srv_trno >= 0)
            noteSale(frame.data);
        house_->game.sendToAll(frame);
        run(0.25, 4);
    }

    /// A draw of a sale reply as a sound reading books it.
    struct Booking {
        std::string trans_id;
        std::string lt_code;
        std::string dr_time;
        std::int64_t points = 0;
    };

    /// Reads a sale reply apart from the terminal, strictly: counts above zero that end at the last byte
    /// but padding. Only its draws can be booked.
    void noteSale(wire::ByteView data) {
        wire::Reader in(data);
        in.skip(10);
        const int draws = in.i16();
        in.amount();
        std::vector<Booking> found;
        for (int draw = 0; draw < draws && in.good(); ++draw) {
            Booking& booking = found.emplace_back(Booking{"", in.text(5), in.text(6)});
            in.skip(1);
            const int lines = in.i16();
            for (int line = 0; line < lines && in.good(); ++line) {
                booking.trans_id = std::to_string(static_cast<std::uint32_t>(in.i32()));
                in.skip(16);
                booking.points += in.i32();
                in.skip(in.u8() * 4 + 3);
            }
            if (lines <= 0)
                return;
        }
        if (draws > 0 && in.onlyPaddingLeft())
            sound_.insert(sound_.end(), found.begin(), found.end());
    }

    /// Each sale row was booked from a sound reply of this session, for the open game, a draw that was
    /// sold and the stake of its lines.
    void checkBookings() {
        if (unchecked_)
            return;
        const wire::lottery& open = Globals::currentGame();
        const bool timed = open.dr_type == Globals::DRTYPE_TIMER;
        // Every sale of the fuzzer's is for one draw.
        std::set<std::string> sold;
        for (const wire::Frame& request : house_.access().game.requests)
            if (request.tran_type == wire::SALETRAN)
                sold.insert(wire::Get_HDR_Time(wire::Reader(request.data).text(27).substr(21)));
        for (const Globals::history_struct& row : Globals::round.listHistory) {
            if (!row.isSale())
                continue;
            if (row.lt_code != open.code())
                finding("a sale of " + row.lt_code + " is booked under " + open.code());
            const bool fromASoundReply = std::ranges::any_of(sound_, [&](const Booking& booking) {
                return booking.trans_id == row.trans_id && booking.lt_code == row.lt_code &&
                       Globals::priceOf(static_cast<double>(booking.points)) == row.total_bet &&
                       (!timed || wire::Get_HDR_Time(booking.dr_time) == row.play_draw);
            });
            if (!fromASoundReply)
                finding("ticket " + row.trans_id + " is booked for " + row.play_draw + " at " +
                        std::to_string(row.total_bet) + ", which no sound reply says");
            if (timed && !sold.contains(row.play_draw))
                finding("ticket " + row.trans_id + " is booked for " + row.play_draw +
                        ", which was not sold");
        }
    }

    /// Each four bytes are a result text.
    static wire::Bytes broadcast(wire::ByteView texts, bool otherDraw) {
        const wire::lottery& game = Globals::currentGame();
        wire::Writer out;
        out.zeros(4).text(game.lt_code, 5).u8(game.lt_type);
        out.text(otherDraw ? "110000" : wire::drawTimeText(Globals::clock.timeLastDraw), 6)
            .i16(std::ssize(texts) / 4);
        for (; texts.size() >= 4; texts = texts.subspan(4))
            out.append(texts.first(2)).zeros(4).append(texts.first(4)).append(texts.first(4)).zeros(4);
        return out.bytes();
    }

    /// A sale reply for the awaited draw of the open game, of which the first byte picks what it says
    /// falsely: bit 0 its count of draws and bit 1 its first draw's count of lines, both the next two
    /// bytes; bit 2 the game, that of the visit that the fourth byte picks; bit 3 the draw; bit 4 bytes
    /// beyond its counts. Bit 5 adds the next draw, with the same lines; bit 6 sends it unasked. The fifth
    /// byte picks the ticket, from 1 to 4, and each twelve bytes after are a line: its code, its stake and
    /// its one number.
    wire::Bytes saleReply(wire::ByteView data) const {
        wire::Reader in(data);
        const int spoils = in.u8();
        const int count = in.i16();
        const Visit& other = visits_[in.u8() % visits_.size()];
        const int ticket = 1 + in.u8() % 4;
        wire::ByteView lines = data.subspan(std::min<std::size_t>(data.size(), 5));
        const int lineCount = static_cast<int>(lines.size() / 12);

        const std::string awaited = wire::drawTimeText(Globals::clock.timeLastDraw);
        std::vector<std::string> draws{spoils & 8 ? "110000" : awaited};
        if (spoils & 32)
            draws.push_back(wire::drawTimeText(Globals::clock.timeLastDraw + std::chrono::seconds(20)));
        const std::string code = spoils & 4
                                     ? other.catalogue.GameList.at(other.catalogue.CurrentGameNumber).code()
                                     : Globals::currentGame().code();
        wire::Writer out;
        out.zeros(10).i16(spoils & 1 ? count : std::ssize(draws)).amount(10);
        for (std::size_t draw = 0; draw < draws.size(); ++draw) {
            out.text(code, 5).text(draws[draw], 6).zeros(1).i16(spoils & 2 && draw == 0 ? count : lineCount);
            for (wire::ByteView line = lines; line.size() >= 12; line = line.subspan(12)) {
                out.i32(ticket).append(line.first(4)).append(line.first(4)).append(line.first(8));
                out.append(line.subspan(4, 4)).u8(1).zeros(3).append(line.subspan(8, 4));
            }
        }
        if (spoils & 16)
            out.text("more", 4);
        return out.bytes();
    }

    static void stake(GameScreen& game, const wire::Bytes& spots) {
        if (auto* board = qobject_cast<BoardGame*>(&game))
            for (const int spot : spots)
                board->press(spot % board->book().size());
        game.Play();
    }

    static void openHistory(GameScreen& game) {
        auto* history = qobject_cast<History*>(game.property("history").value<QObject*>());
        history->OpenHistory();
        for (int row = 0; row < std::ssize(Globals::round.listHistory); ++row)
            history->OpenHistoryDetails(row, false);
        lookAt(game);
    }

    QTemporaryDir folder_;
    TerminalStatus status_;
    std::set<std::string> originals_;
    /// The draws that this session's sale replies can book.
    std::vector<Booking> sound_;
    /// Bytes have gone to the game link as they were.
    bool unchecked_ = false;
    /// What the result server answers with.
    wire::Bytes answer_;
    house::House house_{{}};
    std::optional<Connectivity> links_;
    std::vector<Visit> visits_;
};

} // namespace
} // namespace vesk

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vesk::Rig rig;
    rig.play({data, size});
    return 0;
}
