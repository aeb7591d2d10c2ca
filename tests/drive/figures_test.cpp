#include "drive/driver.h"
#include "drive/figures.h"

#include <gtest/gtest.h>

namespace vesk::drive {
namespace {

struct Combined {
    QStringList runs;
    QString row;
};

/// Each figure is the median over the runs and its spread; the name, the units and the words around the
/// figures stay, and a figure in a row's first cell is part of its name.
TEST(BenchRuns, EachFigureBecomesItsMedianAndSpread) {
    const Combined cases[] = {
        {{"Roulette | 25.6 | 36.8 | 48.1 | 0.07 | 1.32 | 272"},
         "Roulette | 25.6 | 36.8 | 48.1 | 0.07 | 1.32 | 272"},
        {{"Roulette | 25.6 | 36.8 | 272", "Roulette | 27.8 | 35.2 | 268", "Roulette | 24.1 | 60.3 | 270"},
         "Roulette | 25.6 (24.1–27.8) | 36.8 (35.2–60.3) | 270 (268–272)"},
        // An even count takes the mean of the two in the middle.
        {{"8Rollete | 10.0 | 12", "8Rollete | 11.0 | 13"}, "8Rollete | 10.5 (10.0–11.0) | 13 (12–13)"},
        {{"1000 stakes: last bet, undo | 5.2 ms, 3.1 ms", "1000 stakes: last bet, undo | 4.9 ms, 3.25 ms",
          "1000 stakes: last bet, undo | 5.0 ms, 3.0 ms"},
         "1000 stakes: last bet, undo | 5.0 (4.9–5.2) ms, 3.10 (3.00–3.25) ms"},
    };
    for (const Combined& combined : cases)
        EXPECT_EQ(combinedRow(combined.runs).toStdString(), combined.row.toStdString())
            << combined.runs.join(", ").toStdString();
}

TEST(BenchRuns, RowsOfDifferentMeasuresAreNotMixed) {
    EXPECT_THROW(combinedRow({"Roulette | 25.6", "Derby | 20.1"}), Error);
    EXPECT_THROW(combinedRow({"Roulette | 25.6 | 30.0", "Roulette | 25.6"}), Error);
}

} // namespace
} // namespace vesk::drive
