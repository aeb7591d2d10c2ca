#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

namespace vesk::test {
namespace {

struct StripCase {
    std::string button;
    std::string code;
    /// A result text of the game.
    std::string slno;
    /// How many of the day's draws the strip holds when the game opens; 0 for all of them.
    int firstFill = 0;
    /// A spot to stake, for a game whose strip takes only a round with a stake.
    std::string stake;
};

class ResultStrips : public RoundTest, public testing::WithParamInterface<StripCase> {
protected:
    static constexpr int earlierDraws = 40;

    /// Adds draws of the early morning to the day's, and returns how many the day then has.
    int drawTheMorning() {
        const auto inside = house().access();
        house::Table& table = *inside.books.table(GetParam().code);
        for (int draw = 0; draw < earlierDraws; ++draw)
            table.results.insert(
                table.results.begin() + draw,
                {QString::asprintf("%02d%02d00", 9 + draw / 20, 3 * (draw % 20)).toStdString(),
                 house::outcomeOf({GetParam().slno})});
        return static_cast<int>(table.results.size());
    }
    qsizetype entries() {
        const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
        return game->property("results").toList().size();
    }
};

TEST_P(ResultStrips, HoldWhatTheirGameShowsAndScrollToTheOldest) {
    const StripCase& game = GetParam();
    const int draws = drawTheMorning();
    enter(game.button);
    wait(0.5);
    const qsizetype first = game.firstFill > 0 ? std::min(game.firstFill, draws) : draws;
    EXPECT_EQ(entries(), first);

    if (!game.button.starts_with("Derby")) {
        fixDraw(game.code, {game.slno});
        if (!game.stake.empty())
            click(game.stake);
        waitUntil([this, first] { return entries() > first; });
        EXPECT_EQ(entries(), first + 1) << "a strip only grows";
        waitForNextRound();
    }

    const std::string oldest = "strip:" + std::to_string(entries() - 1);
    EXPECT_FALSE(shown(oldest));
    const QRectF strip = driver().find("strip")->area;
    const auto at = [&strip](double share) {
        return QPointF(strip.left() + share * strip.width(), strip.center().y()).toPoint();
    };
    for (int swipe = 0; swipe < 20 && !shown(oldest); ++swipe) {
        driver().drag(at(0.9), at(0.2));
        wait(1);
    }
    EXPECT_TRUE(shown(oldest));
}

INSTANTIATE_TEST_SUITE_P(, ResultStrips,
                         testing::Values(StripCase{"TargetTimer", "TRIPF", "0472"},
                                         StripCase{"TrippleJPTimer", "TRJPF", "0472"},
                                         StripCase{"SingleTargetTimer", "SNGLF", "7   ", 0, "spot:7"},
                                         StripCase{"JPSingleTargetTimer", "SNJPF", "7   "},
                                         StripCase{"DoubleJPTimer", "DBJPF", "057 "},
                                         StripCase{"DerbyTimer", "DRBYF", "0093"},
                                         StripCase{"RouletteTimer", "ROULF", "17  ", 25},
                                         StripCase{"AmericanRouletteTimer", "AROUF", "17  ", 25}),
                         [](const auto& info) { return info.param.button; });

struct DetailsCase {
    std::string button;
    std::string code;
    /// A draw that the game does not await, and what the strip says of it.
    std::vector<std::string> other;
    std::string otherShown;
    /// Whether it enters the strip when it comes, or only at the end of the next round.
    bool enteredAtOnce;
    std::vector<std::string> awaited;
    std::string awaitedShown;
};

class SeveralDetails : public RoundTest, public testing::WithParamInterface<DetailsCase> {};

TEST_P(SeveralDetails, TheLastDetailHoldsTheDrawAndAnotherDrawEntersTheStripByTheGamesRule) {
    const DetailsCase& game = GetParam();
    enter(game.button);
    wait(0.5);
    {
        const auto inside = house().access();
        inside.game.broadcast(*inside.books.table(game.code), "120010", house::outcomeOf(game.other));
    }
    wait(1);
    EXPECT_EQ(text("strip:0").starts_with(game.otherShown), game.enteredAtOnce) << text("strip:0");

    fixDraw(game.code, game.awaited);
    sendBets();
    waitForResult();
    EXPECT_EQ(text("result"), game.awaitedShown);
    waitForNextRound();
    EXPECT_TRUE(text("strip:0").starts_with(game.awaitedShown)) << text("strip:0");
    EXPECT_TRUE(text("strip:1").starts_with(game.otherShown)) << text("strip:1");
}

INSTANTIATE_TEST_SUITE_P(
    , SeveralDetails,
    testing::Values(
        DetailsCase{"3DiceTimer", "DICEF", {"0111", "0456"}, "456", true, {"0222", "0356"}, "356"},
        DetailsCase{"MatkaTimer", "MTKAF", {"0123", "0456"}, "456", true, {"0120", "0450"}, "450"},
        DetailsCase{"DerbyTimer", "DRBYF", {"0093", "0567"}, "678", false, {"0123", "0345"}, "456"}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test
