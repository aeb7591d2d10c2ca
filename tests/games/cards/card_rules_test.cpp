/*
 * Checks card parsing, bet codes, odds, marked spots and payouts of Andar Bahar and baccarat,
 * against fixed examples and against the house's own deals. Card texts pass through
 * house::outcomeOf into a wire::Draw, and cards::resultOf turns them into the numbers that the
 * rules judge. In the longest comparison the house draws, books and pays, and the game's functions
 * must reach the same answer from the same outcome. One test sets the shared Globals::catalogue
 * and resets it.
 */
#include "games/cards/andar_bahar_rules.h"
#include "games/cards/baccarat_rules.h"
#include "games/cards/card_rounds.h"
#include "house/rules.h"
#include "state/catalogue.h"
#include "table/odds.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

cards::Result dealOf(const std::vector<std::string>& texts) {
    return cards::resultOf(wire::Draw{.details = house::outcomeOf(texts)});
}

// Moves the matching game out of the list, so the caller owns it. The callers here dereference the
// result untested, so the stem has to exist.
std::unique_ptr<house::Rules> houseGame(const std::string& stem) {
    for (auto& game : house::allGames())
        if (game->offer().stem == stem)
            return std::move(game);
    return nullptr;
}

TEST(CardRules, ACardTextWithoutARankIsNoCard) {
    // A card's number is 13 times its suit, in the order C, D, H, S, plus its rank counted from 0:
    // DT is 13 + 9 = 22, SK is 39 + 12 = 51. The first character plays no part. The ace is written
    // 1, so a rank of 0 gives -1.
    EXPECT_EQ(dealOf({"AC1 ", "ADT ", " HQ", "BSK ", "    ", "AH0 ", "ASX ", "A"}).cards,
              (std::vector{0, 22, 37, 51, -1, -1, -1, -1}));
}

TEST(CardRules, OnlyTimedDrawsAreListedInTheirOrderAndATablesNotAtAll) {
    using Listing = ResultEntry::Listing;
    const wire::Draw draw{.draw_time = "120000", .details = house::outcomeOf({"AC1 ", "ADT "})};
    // entryOf learns the draw type from the catalogue, not from its arguments, so this number has
    // to select the single entry that the loop puts into GameList.
    Globals::catalogue.CurrentGameNumber = 0;
    for (const auto& [drawType, listing, listed] : {std::tuple('F', Listing::Later, std::size_t{2}),
                                                    {'O', Listing::Always, 2},
                                                    {'T', Listing::Always, 0}}) {
        Globals::catalogue.GameList = {wire::lottery{.dr_type = drawType}};
        const ResultEntry entry = cards::entryOf(draw, 3, nullptr);
        EXPECT_EQ(std::pair(entry.listing, entry.listed.size()), std::pair(listing, listed)) << drawType;
    }
    Globals::catalogue = {};
}

TEST(CardRules, OddsShowNoRoundingError) {
    // The stake of 1 is taken off the return. A float holds 1.95 only approximately, so the
    // difference needs rounding before it is shown.
    EXPECT_EQ(oddsText(1.95F), "1 : 0.95");
    EXPECT_EQ(oddsText(0.9F + 0.15F), "1 : 0.05");
}

TEST(CardRules, BetCodes) {
    using namespace andar_bahar;
    std::string codes;
    for (int spot = 0; spot < SpotCount; ++spot)
        codes += codeOf(spot);
    EXPECT_EQ(codes,
              "000 052 104 105 106 107 108 109 110 111 112 113 114 115 116 156 169 182 195 208 221 260 267 ");
    codes.clear();
    for (const int spot : {0, 1, 2, 3, 4, 5, 17, 18, 30})
        codes += baccarat::codeOf(spot);
    EXPECT_EQ(codes, "000 052 104 156 208 260 272 312 324 ");
}

TEST(CardRules, ASevenLosesBothRanges) {
    const auto names = [](const char* houseCard) {
        std::string won;
        for (const int spot : andar_bahar::sideBetsWon(cards::cardOf(houseCard)))
            won += andar_bahar::nameOf(spot) + ',';
        return won;
    };
    EXPECT_EQ(names("AS7"), "7,spade,Black,");
    EXPECT_EQ(names("AHT"), "10,Heart,Red,8 to k,");
    EXPECT_EQ(names("AD6"), "6,diamond,Red,A to 6,");
}

TEST(CardRules, AWinIsCountedOutWithinFiveSecondsAndEndsOnItsAmount) {
    constexpr int frames = 150;
    const std::vector<double> small = andar_bahar::winCountOf(120, frames);
    // The count stands at 51 at index 50, jumps to 101 and goes on by ones: 120 then falls on
    // index 70, which makes 71 entries.
    EXPECT_EQ(std::vector(small.begin() + 49, small.begin() + 54),
              (std::vector<double>{50, 51, 101, 102, 103}));
    EXPECT_EQ(small.size(), 71U);
    EXPECT_EQ(andar_bahar::winCountOf(132.5, frames).back(), 132.5);

    // The last two exceed 64-bit integers, and adding 1 to a double of that size changes nothing.
    for (const double win : {2'600.0, 10'000'000.0, 1e20, 1.5e300}) {
        SCOPED_TRACE(win);
        const std::vector<double> counts = andar_bahar::winCountOf(win, frames);
        EXPECT_LE(counts.size(), std::size_t(frames));
        EXPECT_EQ(counts.back(), win);
        EXPECT_TRUE(std::ranges::is_sorted(counts));
        EXPECT_EQ(counts[50], 51);
    }
}

TEST(CardRules, ANaturalHasNoThirdCardOnEitherSide) {
    EXPECT_TRUE(baccarat::isNatural(dealOf({"PCT ", "PD7 ", "PH9 ", "PS6 "})));
    // The sides are dealt in turn: the player's 2 and 2 make 4 and take the 5, the banker stands
    // on 7 and K.
    EXPECT_FALSE(baccarat::isNatural(dealOf({"PC2 ", "PD7 ", "PH2 ", "PSK ", "PS5 ", "    "})));
}

struct Game {
    std::string stem;
    int spots;
    std::string (*codeOf)(int);
    std::vector<int> (*winningSpots)(const cards::Result&);
    cards::Judge* judge;
    /// From the true odds, for the first spot.
    double firstSpotWins;
};

TEST(CardRules, TheMarkedSpotsAndTheDetailAgreeWithWhatTheHousePays) {
    constexpr int deals = 20'000;
    for (const Game& game : {Game{"ANBH", andar_bahar::SpotCount, andar_bahar::codeOf,
                                  andar_bahar::winningSpots, andar_bahar::judge, 0.485},
                             Game{"BACC", baccarat::spotCount, baccarat::codeOf, baccarat::winningSpots,
                                  baccarat::judge, 0.4462 + 0.0952}}) {
        const auto rules = houseGame(game.stem);
        wire::PayoutScheme scheme;
        for (const house::Prize& prize : rules->offer().scheme)
            scheme.rows.push_back({.win_amt = prize.win_amt});

        house::Chance chance(1);
        std::vector<int> wins(game.spots);
        for (int deal = 0; deal < deals; ++deal) {
            const house::Outcome outcome = rules->draw(chance);
            const cards::Result result = cards::resultOf(wire::Draw{.details = outcome});
            const std::vector<int> marked = game.winningSpots(result);
            for (int spot = 0; spot < game.spots; ++spot) {
                const house::Bet bet{.code = game.codeOf(spot), .qty = 1};
                const house::Booking booking = rules->book(bet, chance).value();
                const double paid = rules->win(bet, booking, outcome);
                // The comparison counts as 1 or 0, so a paid spot must be marked exactly once and
                // a duplicate mark fails too.
                ASSERT_EQ(std::ranges::count(marked, spot), paid > 0) << game.stem << bet.code << deal;
                ASSERT_NEAR(game.judge(booking.slno, result, scheme).pay, paid, 1e-4)
                    << game.stem << bet.code << deal;
                wins[spot] += paid > 0;
            }
        }
        EXPECT_GT(std::ranges::min(wins), 0) << "every spot has been seen to win";
        // Baccarat's first spot also gets money back on a tie, hence the sum of 0.5414. Over
        // 20,000 deals the share's standard deviation is about 0.0035, well inside 0.01.
        EXPECT_NEAR(wins[0] / double(deals), game.firstSpotWins, 0.01);
    }
}

TEST(CardRules, TheHouseDrawsThirdCardsByTheTableau) {
    // By the banker's total: whether it draws against a third card of 0 to 9, and last against none.
    const std::string_view tableau[] = {"DDDDDDDDDDD", "DDDDDDDDDDD", "DDDDDDDDDDD", "DDDDDDDD-DD",
                                        "--DDDDDD--D", "----DDDD--D", "------DD---", "-----------"};
    const auto rules = houseGame("BACC");
    house::Chance chance(2);
    for (int deal = 0; deal < 5000; ++deal) {
        const cards::Result result = cards::resultOf(wire::Draw{.details = rules->draw(chance)});
        const cards::Result firstFour{.cards = {result.cards.begin(), result.cards.begin() + 4}};
        const int player = totalOf(baccarat::Player, firstFour),
                  banker = totalOf(baccarat::Banker, firstFour);
        const bool natural = player >= 8 || banker >= 8;
        // A single card totals 9 at most, which leaves column 10 free for no third card.
        const int third =
            result.at(4) == cards::none ? 10 : totalOf(baccarat::Player, {.cards = {result.at(4)}});
        ASSERT_EQ(result.at(4) != cards::none, !natural && player <= 5);
        // The natural has to be ruled out first, because a banker's 8 or 9 has no row in the
        // tableau. A banker's 3 against an 8 finds '-' and stands.
        ASSERT_EQ(result.at(5) != cards::none, !natural && tableau[banker][third] == 'D');
    }
}

} // namespace
} // namespace vesk
