/*
 * Plays the terminal as a simulated player and turns the cost into table rows. Every measure
 * builds its own Driver and logs in before it opens a board, because the helpers for betting and
 * timing act on whatever screen is current. Frames advance game time by a fixed span, while the
 * figures are the real milliseconds spent on them.
 */
#include "bench/measures.h"

#include "app/games.h"
#include "drive/figures.h"
#include "state/globals.h"
#include "table/board_game.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>

namespace vesk::bench {
namespace {

using drive::Driver;
using drive::millisecondsOf;

QString figure(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals);
}

// A game's board must be the current screen: for any other controller the cast gives null, and the
// result is dereferenced at once.
GameScreen& gameOf(Driver& driver) {
    return *qobject_cast<GameScreen*>(driver.terminal().screens().controller());
}

// Driver::click throws for a name that is not on screen, so steps that only some screens have go
// through here.
bool clickIfShown(Driver& driver, const QString& name) {
    const auto item = driver.find(name);
    if (item && item->enabled)
        driver.click(name);
    return item && item->enabled;
}

/// Returns the milliseconds from the press on the tile until the board has been drawn.
double openBoard(Driver& driver, const std::string& screen) {
    const std::vector<GameRow> rows = gameTable();
    // The screen must be in the table, since the search result is dereferenced unchecked, and
    // `rows` has to outlive this reference into it.
    const LobbyEntry& entry =
        std::ranges::find(rows, screen, [](const GameRow& row) { return row.entry.screen; })->entry;
    const QString button =
        QString::fromStdString(entry.spinButton.empty() ? entry.timerButton : entry.spinButton);
    driver.browseTo(button);
    // Draws the lobby before the clock starts, so that its frame is not charged to the opening.
    driver.timeFrame(true);
    return millisecondsOf([&] {
        button.isEmpty() ? driver.openScreen(screen) : driver.click(button);
        clickIfShown(driver, "level:1");
        driver.timeFrame(true);
    });
}

void logIn(Driver& driver) {
    driver.type("player");
    driver.key("Tab");
    driver.type("play");
    driver.key("Return");
    clickIfShown(driver, "agree");
}

/// Stakes up to two dozen spots from all over the board, and plays.
void bet(Driver& driver) {
    QStringList spots;
    for (const Driver::Item& item : driver.list())
        if (item.name.startsWith("spot:"))
            spots << item.name;
    // The step grows with the board, so that at most 24 spots are clicked: of 20 spots all are
    // taken, while 100 give a step of 1 + 4 and so 20 clicks. The 1 keeps the step above zero on
    // small boards.
    for (qsizetype i = 0; i < spots.size(); i += 1 + spots.size() / 24)
        clickIfShown(driver, spots[i]);
    clickIfShown(driver, "addToCart");
    clickIfShown(driver, "play");
}

/// From the sale until betting is open again; a game that waits for the player gets ten seconds.
std::vector<double> timeRound(Driver& driver, bool drawn) {
    constexpr std::size_t shortest = 10 * engine::FrameLoop::framesPerSecond;
    std::vector<double> times;
    // A short show is still followed for the minimum of frames, and a long one to its end. The
    // list is therefore never empty, which the mean in measureScreen needs for its division.
    while (gameOf(driver).showing() || times.size() < shortest)
        times.push_back(driver.timeFrame(drawn));
    return times;
}

/// Writes each frame's milliseconds, one a line, to <screen>.txt in the folder that VESK_BENCH_FRAMES names,
/// if it is set: one show timed frame by frame, to find which of its moments the longest frames are.
void writeFrames(const std::string& screen, const std::vector<double>& times) {
    const QString folder = qEnvironmentVariable("VESK_BENCH_FRAMES");
    if (folder.isEmpty())
        return;
    QFile file(QDir(folder).filePath(QString::fromStdString(screen) + ".txt"));
    // Only the file is created, so the folder must exist already. A later run replaces the frames
    // of an earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw drive::Error("cannot write " + file.fileName());
    for (const double time : times)
        file.write(QByteArray::number(time, 'f', 2) + '\n');
}

} // namespace

QString measureScreen(const std::string& screen) {
    Driver driver({});
    logIn(driver);
    const double opening = openBoard(driver, screen);

    bet(driver);
    const std::vector<double> drawn = timeRound(driver, true);
    writeFrames(screen, drawn);
    driver.wait(1);
    bet(driver);
    const std::vector<double> logic = timeRound(driver, false);

    // The cells must keep the order of the column headings in main.cpp.
    return QStringList{QString::fromStdString(screen),
                       figure(drive::percentile(drawn, 50)),
                       figure(drive::percentile(drawn, 99)),
                       figure(std::ranges::max(drawn)),
                       figure(std::reduce(logic.begin(), logic.end()) / static_cast<double>(logic.size()), 2),
                       figure(opening / 1000, 2),
                       figure(drive::residentMegabytes(), 0)}
        .join(" | ");
}

QString measureLargestBet() {
    Driver driver({});
    logIn(driver);
    openBoard(driver, "TripleChance");
    auto& game = *qobject_cast<BoardGame*>(&gameOf(driver));
    for (int spot = 110; spot < 1110; ++spot)
        game.press(spot);
    game.Play();
    driver.wait(30);
    driver.click("board:triple");
    driver.wait(1);

    const double lastBet = millisecondsOf([&] { game.OnClickLastBet(); });
    const double undo = millisecondsOf([&] { game.Undone(); });
    // The timed undo has taken the stakes back, so they are placed again for the count and the
    // sale.
    game.OnClickLastBet();
    const int stakes = game.book().occupied();
    const double sale = millisecondsOf([&] { game.Play(); });
    return QString("%1 stakes: last bet, undo, sale | %2 ms, %3 ms, %4 ms")
        .arg(stakes)
        .arg(figure(lastBet), figure(undo), figure(sale));
}

QString measureMemoryGrowth(int visits) {
    Driver driver({});
    logIn(driver);
    const auto visitAll = [&](int times) {
        for (int i = 0; i < times; ++i) {
            for (const GameRow& row : gameTable()) {
                openBoard(driver, row.entry.screen);
                // Each visit must end in the lobby, where the next openBoard looks for its button.
                driver.click("exit");
                driver.timeFrame(true);
            }
        }
        return drive::residentMegabytes();
    };
    // The first visits compile views and shaders, which are meant to stay.
    const double before = visitAll(3), after = visitAll(visits);
    return QString("memory after 3 visits to every game, and after %1 more | %2 MB, %3 MB")
        .arg(visits)
        .arg(figure(before, 0), figure(after, 0));
}

} // namespace vesk::bench
