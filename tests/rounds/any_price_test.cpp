#include "rounds/any_game.h"
#include "rounds/round_test.h"
#include "state/globals.h"

#include <QRegularExpression>

namespace vesk::test {
namespace {

struct PriceCase {
    std::string button;
    double price;
    /// A house that does not tell its price sells at 1, which is what a terminal then takes a point for.
    bool told = true;
};

void PrintTo(const PriceCase& game, std::ostream* out) {
    *out << game.button << " at " << game.price << (game.told ? "" : " untold");
}

/// Every game at a price of its points or tickets other than 1, and at one that the house does not tell:
/// what the player sees of the balance, the stake and the history is, to the cent, what the house takes
/// and pays.
class AnyPrice : public RoundTest, public testing::WithParamInterface<PriceCase> {
protected:
    AnyPrice() {
        options.house.price = GetParam().price;
        // Enough for many rounds of wide stakes at the dearest price.
        options.house.balance = 1'000'000;
    }

    house::Cents inHouse() { return house()->books.account(player).balance(); }
    house::Cents costOf(const house::Ticket& ticket) const {
        return house::toCents(ticket.points() * GetParam().price);
    }
    /// A history cell's amount; -1 for one that is empty or not a number.
    house::Cents cellCents(const std::string& name) {
        bool read = false;
        const double amount = QString::fromStdString(text(name)).toDouble(&read);
        return read ? house::toCents(amount) : -1;
    }

    /// The page's "Total Bet" and "Total Win", in cents.
    std::pair<house::Cents, house::Cents> totals() {
        const QRegularExpressionMatch match = QRegularExpression(R"(^Total Bet : (\S+) +Total Win : (\S+)$)")
                                                  .match(QString::fromStdString(text("totals")));
        EXPECT_TRUE(match.hasMatch()) << text("totals");
        return {house::toCents(match.captured(1).toDouble()), house::toCents(match.captured(2).toDouble())};
    }
};

TEST_P(AnyPrice, TheBalanceIsTheHousesToTheCentWonAndLost) {
    house()->results.tellsPrice = GetParam().told;
    // At one price the house repeats itself: every sale reply comes twice, and after each round the last
    // one comes once more, sent again. Neither may move a cent.
    const bool repeats = GetParam().price == 2;
    house()->game.echoesSales = repeats;
    enter(GetParam().button);
    const std::size_t firstTicket = tickets().size();
    const bool card = shown("card:0");
    const bool countsPoints = !shown("addToCart");
    bool won = false, lost = false;
    for (int round = 0; round < 10 && !(won && lost); ++round) {
        const bool wide = !won || (lost && round % 2 == 0);
        const std::size_t sold = tickets().size();
        const house::Cents before = inHouse();
        if (card) {
            playScratchCard(wide);
        } else {
            ASSERT_NO_FATAL_FAILURE(stakeOnBoard(wide));
            // A board game's stake counts points, as its chips do; Keno's and the race's is money. The
            // balance shown has what the board costs taken off.
            const house::Cents stakeShown = centsOf(text("totalBet"));
            const double pointsShown = countsPoints ? GetParam().price : 1;
            const house::Cents cost = house::toCents(pointsShown * house::fromCents(stakeShown));
            EXPECT_EQ(centsOf(text("Balance")) + cost, before) << "while betting, round " << round;
            sendBets();
            // Some games turn their wheels into view before they send.
            waitUntil([&] { return tickets().size() > sold || shown("message"); }, 20);
            ASSERT_EQ(tickets().size(), sold + 1) << "round " << round << ": " << takeMessage();
            EXPECT_EQ(costOf(tickets().back()), cost)
                << "the stake shown is not what the house takes, round " << round;
            waitForResult();
            waitForNextRound();
        }
        ASSERT_EQ(tickets().size(), sold + 1) << "round " << round << ": " << takeMessage();
        if (repeats) {
            house()->game.repeatLastSaleReply();
            wait(1);
        }
        const house::Cents win = *tickets().back().win;
        (win > 0 ? won : lost) = true;
        EXPECT_EQ(centsOf(text("Balance")) + (card ? centsOf(text("totalBet")) : 0), inHouse())
            << "after round " << round << (win > 0 ? ", won" : ", lost");
        EXPECT_EQ(inHouse(), before - costOf(tickets().back()) + win);

        // The ticket's row, newest first, is in money: what the house took and paid, opening on the
        // balance before the sale and closing on the one after the draw. The page's totals are the sums of
        // the visit's tickets.
        click("history");
        EXPECT_EQ(std::tuple(cellCents("row:0:bet"), cellCents("row:0:win")),
                  std::tuple(costOf(tickets().back()), win))
            << "in the history, round " << round;
        if (shown("row:0:closing")) {
            EXPECT_EQ(std::tuple(cellCents("row:0:opening"), cellCents("row:0:closing")),
                      std::tuple(before, inHouse()))
                << "in the history, round " << round;
        }
        // A narrow ticket's detail, where it gives stakes and wins, gives them in money too: its lines add up
        // to the row.
        if (!wide && !card) {
            click("row:0:bet");
            house::Cents stakes = 0, wins = 0;
            bool priced = shown("detail:0");
            for (int i = 0; priced && shown("detail:" + std::to_string(i)); ++i) {
                const std::string shownLine = text("detail:" + std::to_string(i));
                const QRegularExpressionMatch line =
                    QRegularExpression(R"(([\d.]+) : ([\d.]+)$)").match(QString::fromStdString(shownLine));
                priced = line.hasMatch();
                stakes += house::toCents(line.captured(1).toDouble());
                wins += house::toCents(line.captured(2).toDouble());
            }
            if (priced) {
                EXPECT_EQ(std::tuple(stakes, wins), std::tuple(costOf(tickets().back()), win))
                    << text("detail:0") << ", round " << round;
            }
            click("closeDetail");
        }
        house::Cents booked = 0, paid = 0;
        const std::vector<house::Ticket> all = tickets();
        for (const house::Ticket& ticket : std::span(all).subspan(firstTicket)) {
            booked += costOf(ticket);
            paid += ticket.win.value_or(0);
        }
        EXPECT_EQ(totals(), std::pair(booked, paid)) << "round " << round;
        click("close");
    }
    EXPECT_TRUE(won && lost);
}

std::vector<PriceCase> priceCases() {
    std::vector<PriceCase> cases;
    for (const std::string& button : oneButtonPerGame())
        for (const PriceCase& price :
             {PriceCase{.price = 0.5}, {.price = 2}, {.price = 10}, {.price = 1, .told = false}})
            cases.push_back({button, price.price, price.told});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, AnyPrice, testing::ValuesIn(priceCases()), [](const auto& info) {
    return info.param.button + "_" +
           (info.param.told ? QString::number(info.param.price).replace('.', '_').toStdString() : "untold");
});

} // namespace
} // namespace vesk::test
