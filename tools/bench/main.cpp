// vesk-bench [--runs N] [WHAT...]: prints the terminal's speed and size as Markdown tables. WHAT is a
// screen's name, "start", "largest-bet" or "memory"; without any, everything is measured. With --runs,
// everything is measured N times over, one run after the other, and the tables of each run are followed by
// one of the median of each figure and its spread: a machine that is busy elsewhere for a moment then does
// not decide a figure. With VESK_BENCH_FRAMES set to a folder, each screen's show is also written there frame
// by frame.

#include "app/games.h"
#include "bench/measures.h"
#include "drive/display.h"
#include "drive/figures.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <iostream>
#include <map>

using namespace vesk;

namespace {

const QStringList generalMeasures{"start", "largest-bet", "memory"};

QString measureHere(const QString& what) {
    if (what == "largest-bet")
        return bench::measureLargestBet();
    if (what == "memory")
        return bench::measureMemoryGrowth(50);
    if (what != "start")
        return bench::measureScreen(what.toStdString());
    // Nothing to tell but that the login screen has been drawn.
    drive::Driver driver({});
    driver.timeFrame(true);
    std::cout << std::endl;
    return {};
}

/// The row that a measure prints, without its outer bars.
QString measureInChild(const QString& what) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double untilFirstWord = drive::millisecondsOf([&] {
        child.start(QCoreApplication::applicationFilePath(), {"--here", what});
        child.waitForReadyRead(-1);
    });
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw drive::Error(what + " could not be measured");
    return what == "start" ? QString("start to login screen | %1 s").arg(untilFirstWord / 1000, 0, 'f', 2)
                           : QString(child.readAll().trimmed());
}

struct Table {
    const char* heading;
    QStringList rows;
};

/// Prints each table's rows that were asked for, as `rowOf` gives them.
void printTables(const std::vector<Table>& tables, const QStringList& wanted,
                 const std::function<QString(const QString&)>& rowOf) {
    bool printed = false;
    for (const Table& table : tables) {
        const char* heading = table.heading;
        for (const QString& what : table.rows) {
            if (!wanted.isEmpty() && !wanted.contains(what))
                continue;
            if (*heading != '\0')
                std::cout << (std::exchange(printed, true) ? "\n" : "") << std::exchange(heading, "");
            std::cout << "| " << rowOf(what).toStdString() << " |" << std::endl;
        }
    }
}

QString loadAverage() {
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).section(' ', 0, 0) : "unknown";
}

} // namespace

int main(int argc, char** argv) try {
    const drive::Display display;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == "--here") {
        std::cout << measureHere(arguments.value(1)).toStdString() << std::endl;
        return 0;
    }

    int runs = 1;
    if (arguments.value(0) == "--runs") {
        runs = std::max(1, arguments.value(1).toInt());
        arguments.remove(0, 2);
    }

    QStringList screens;
    for (const GameRow& row : gameTable())
        screens << QString::fromStdString(row.entry.screen);
    const std::vector<Table> tables{{"| screen | frame, median ms | frame, 99th percentile ms | longest "
                                     "frame ms | logic alone, mean ms | "
                                     "lobby to board s | memory MB |\n"
                                     "|---|---|---|---|---|---|---|\n",
                                     screens},
                                    {"| | measured |\n|---|---|\n", generalMeasures}};

    std::map<QString, QStringList> rowsOf;
    for (int run = 1; run <= runs; ++run) {
        if (runs > 1)
            std::cout << (run > 1 ? "\n" : "") << "Run " << run << " of " << runs << ", load average "
                      << loadAverage().toStdString() << " at its start:\n\n";
        printTables(tables, arguments, [&](const QString& what) {
            QStringList& rows = rowsOf[what];
            rows << measureInChild(what);
            return rows.back();
        });
    }
    if (runs > 1) {
        std::cout << "\nThe median of each figure over the " << runs
                  << " runs, the lowest and highest in brackets:\n\n";
        printTables(tables, arguments, [&](const QString& what) { return drive::combinedRow(rowsOf[what]); });
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
