#include "drive/figures.h"
#include "rounds/any_game.h"
#include "rounds/round_test.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlProperty>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesk::test {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

/// What the process holds at one moment of a soak.
struct Sample {
    double minute = 0;
    double residentMb = 0;
    double heapMb = 0;
    int rounds = 0;
    int frames = 0;
    double p99Ms = 0;
};

/// Megabytes an hour by which the resident size grows over the samples from `from` minutes on: the slope of
/// the straight line that fits them best. Zero with fewer than two such samples.
double growthPerHour(const std::vector<Sample>& samples, double from) {
    std::vector<const Sample*> stretch;
    for (const Sample& sample : samples)
        if (sample.minute >= from)
            stretch.push_back(&sample);
    if (stretch.size() < 2)
        return 0;
    double meanX = 0, meanY = 0;
    for (const Sample* sample : stretch) {
        meanX += sample->minute / static_cast<double>(stretch.size());
        meanY += sample->residentMb / static_cast<double>(stretch.size());
    }
    double covariance = 0, variance = 0;
    for (const Sample* sample : stretch) {
        covariance += (sample->minute - meanX) * (sample->residentMb - meanY);
        variance += (sample->minute - meanX) * (sample->minute - meanX);
    }
    return variance > 0 ? covariance / variance * 60 : 0;
}

/// The frames drawn each second over the samples from `from` minutes on (over all of them in a soak too short
/// for that), so that a soak on a busy machine shows whether it drew at the terminal's rate.
double framesPerSecond(const std::vector<Sample>& samples, double from) {
    if (samples.empty() || samples.back().minute <= from)
        from = 0;
    const Sample* first = nullptr;
    int frames = 0;
    for (const Sample& sample : samples) {
        if (sample.minute < from)
            continue;
        // A sample counts the frames drawn since the one before it.
        if (first)
            frames += sample.frames;
        else
            first = &sample;
    }
    const double seconds = first ? (samples.back().minute - first->minute) * 60 : 0;
    return seconds > 0 ? frames / seconds : 0;
}

/// A day's play at one screen: round after round, each drawn at 30 frames a second in real time, the
/// resident size read each minute, and the balance on screen checked against the house after every round.
/// `tools/torture soak` sets VESK_SOAK_MINUTES; without it the test is skipped. VESK_SOAK_WARMUP is the
/// minutes left out of the growth (10), and VESK_SOAK_FOLDER a folder for each screen's samples. The growth
/// is judged against 5 MB an hour when at least 30 minutes follow the warm-up.
class Soak : public RoundTest, public testing::WithParamInterface<std::string> {
protected:
    Soak() {
        options.realTime = true;
        options.house.balance = 1'000'000;
    }

    house::Cents inHouse() { return house()->books.account(player).balance(); }

    /// The house in this process keeps every ticket that it sold, with each of its bets, for the tests that
    /// ask about them later. Those already settled are let go after each round, so that what grows is the
    /// terminal: a board of eight wheels sells some 150 bets a ticket, and the house kept 6 MB of them in
    /// 200 rounds.
    void forgetSettledTickets() {
        std::erase_if(house()->books.tickets,
                      [](const house::Ticket& ticket) { return ticket.win.has_value(); });
    }

    /// The drive keeps the sounds that the terminal asked for until a script asks for them, up to a hundred
    /// thousand: a wheel's ticks are some 40,000 in an hour, which held about 3 MB. Nothing asks here.
    void forgetSoundsHeard() { driver().outside.unasked.clear(); }

    /// One round, stakes to result, and what the screen then shows of the balance.
    void playRound(int round, bool card) {
        const bool wide = round % 2 == 0;
        const std::size_t sold = tickets().size();
        if (card) {
            playScratchCard(wide);
        } else {
            ASSERT_NO_FATAL_FAILURE(stakeOnBoard(wide));
            sendBets();
            waitUntil([&] { return tickets().size() > sold || shown("message"); }, 20);
            ASSERT_EQ(tickets().size(), sold + 1) << "round " << round << ": " << takeMessage();
            waitForResult();
            waitForNextRound();
        }
        ASSERT_EQ(tickets().size(), sold + 1) << "round " << round << ": " << takeMessage();
        EXPECT_EQ(centsOf(text("Balance")) + (card ? centsOf(text("totalBet")) : 0), inHouse())
            << "after round " << round;
    }

    Sample sample(double minute, int rounds) {
        const std::vector<double> frames = driver().takeFrameTimes();
        Sample taken{.minute = minute,
                     .residentMb = drive::residentMegabytes(),
                     .rounds = rounds,
                     .frames = static_cast<int>(frames.size()),
                     .p99Ms = drive::percentile(frames, 99)};
#ifdef __GLIBC__
        taken.heapMb = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#endif
        return taken;
    }

    void report(const std::vector<Sample>& samples, double warmUp, double growth) {
        QString text = QString("# %1: %2 MB an hour after minute %3, at %4 frames a second, %5 rounds in %6 "
                               "minutes\n# minute\tresident MB\theap MB\trounds\tframes\tp99 ms\n")
                           .arg(QString::fromStdString(GetParam()))
                           .arg(growth, 0, 'f', 1)
                           .arg(warmUp)
                           .arg(framesPerSecond(samples, warmUp), 0, 'f', 1)
                           .arg(samples.back().rounds)
                           .arg(samples.back().minute, 0, 'f', 0);
        for (const Sample& s : samples)
            text += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                        .arg(s.minute, 0, 'f', 2)
                        .arg(s.residentMb, 0, 'f', 1)
                        .arg(s.heapMb, 0, 'f', 1)
                        .arg(s.rounds)
                        .arg(s.frames)
                        .arg(s.p99Ms, 0, 'f', 1);
        std::cout << text.toStdString();
        const QString folder = qEnvironmentVariable("VESK_SOAK_FOLDER");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QFile file(folder + "/" + QString::fromStdString(GetParam()) + ".tsv");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
};

TEST_P(Soak, HoldsItsMemoryAndTheHousesBalance) {
    const int minutes = fromEnvironment("VESK_SOAK_MINUTES", 0);
    if (minutes <= 0)
        GTEST_SKIP() << "tools/torture soak sets VESK_SOAK_MINUTES";
    const int warmUp = fromEnvironment("VESK_SOAK_WARMUP", 10);

    logIn();
    // At thirty frames a second in real time, on a busy machine, the lobby may take a few frames to come.
    waitUntil(
        [&] {
            return std::ranges::any_of(driver().list(),
                                       [](const auto& item) { return item.name.startsWith("menu:"); });
        },
        60);
    enter(GetParam());
    const bool card = shown("card:0");
    const auto began = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return Minutes(std::chrono::steady_clock::now() - began).count(); };
    std::vector<Sample> samples{sample(0, 0)};
    int rounds = 0;
    // A timed game's round takes minutes; the samples are taken in its waits too.
    whileWaiting = [&] {
        if (elapsed() >= static_cast<double>(samples.size()))
            samples.push_back(sample(elapsed(), rounds));
    };
    while (elapsed() < minutes && !HasFailure()) {
        ASSERT_NO_FATAL_FAILURE(playRound(rounds, card));
        forgetSettledTickets();
        forgetSoundsHeard();
        ++rounds;
    }
    whileWaiting = nullptr;
    samples.push_back(sample(elapsed(), rounds));

    const double growth = growthPerHour(samples, warmUp);
    report(samples, warmUp, growth);
    // The resident size swings by a few megabytes as renderers come and go, so a slope means something only
    // over a long stretch.
    if (minutes - warmUp >= 30) {
        EXPECT_LE(growth, 5) << "MB an hour after minute " << warmUp;
    }
}

/// The renderer of a screen's picture keeps every buffer it drew with; each round's clear gives the picture a
/// new one, and the screen goes on as before. A screen drawn straight into the window has a picture of what
/// lies over its scenery, which is renewed the same way, and the window's own renderer draws the rest.
class ScreenRenderer : public RoundTest, public testing::WithParamInterface<std::string> {
protected:
    /// The pictures that the screen's still parts (its bars, a board) show, each painted by a renderer of
    /// its own.
    static std::vector<QPointer<QObject>> stillPictures(QQuickItem* item) {
        std::vector<QPointer<QObject>> pictures;
        if (item->metaObject()->indexOfMethod("renewPicture()") >= 0)
            for (QQuickItem* child : item->childItems())
                if (auto* shown = child->property("item").value<QObject*>())
                    pictures.emplace_back(shown);
        for (QQuickItem* child : item->childItems())
            std::ranges::move(stillPictures(child), std::back_inserter(pictures));
        return pictures;
    }
};

TEST_P(ScreenRenderer, IsRenewedAtEachRoundsClear) {
    enter(GetParam());
    QQuickItem* holder =
        driver().terminal().window().property("stage").value<QQuickItem*>()->childItems().at(0);
    // A screen drawn straight into the window has no picture of its own, before and after a renewal.
    const bool inPlace = holder->childItems().at(0)->property("drawnInPlace").toBool();
    int renewed = 0;
    QObject::connect(&driver().terminal().screens(), &engine::Screens::settled, [&] { ++renewed; });
    for (int round = 0; round < 2; ++round) {
        const std::vector<QPointer<QObject>> stills = stillPictures(holder);
        ASSERT_FALSE(stills.empty());
        stakeOnBoard(false);
        sendBets();
        waitForResult();
        EXPECT_EQ(renewed, round) << "renewed during the show";
        waitForNextRound();
        EXPECT_EQ(renewed, round + 1) << "after round " << round;
        EXPECT_TRUE(std::ranges::all_of(stills, [](const auto& picture) { return picture.isNull(); }))
            << "a still picture kept its renderer over round " << round;
        EXPECT_EQ(stillPictures(holder).size(), stills.size());
        EXPECT_EQ(QQmlProperty(holder, "layer.enabled").read().toBool(), !inPlace) << "after round " << round;
    }
    EXPECT_TRUE(shown("play"));
}

INSTANTIATE_TEST_SUITE_P(, ScreenRenderer, testing::Values("TargetSpin", "RouletteSpin", "3DiceSpin"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(, Soak, testing::ValuesIn(allGameButtons()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vesk::test
