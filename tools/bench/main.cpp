// vesk-bench [WHAT...]: prints the terminal's speed and size as Markdown tables. WHAT is a screen's
// name, "start", "largest-bet" or "memory"; without any, everything is measured.

#include "app/games.h"
#include "bench/measures.h"
#include "drive/display.h"
#include "drive/figures.h"

#include <QGuiApplication>
#include <QProcess>

#include <iostream>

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

void measureInChild(const QString& what) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double untilFirstWord = drive::millisecondsOf([&] {
        child.start(QCoreApplication::applicationFilePath(), {"--here", what});
        child.waitForReadyRead(-1);
    });
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw drive::Error(what + " could not be measured");
    const QString row = what == "start"
                            ? QString("start to login screen | %1 s").arg(untilFirstWord / 1000, 0, 'f', 2)
                            : child.readAll().trimmed();
    std::cout << "| " << row.toStdString() << " |" << std::endl;
}

void printTable(const char* heading, const QStringList& rows, const QStringList& wanted) {
    for (const QString& what : rows) {
        if (!wanted.isEmpty() && !wanted.contains(what))
            continue;
        std::cout << std::exchange(heading, "");
        measureInChild(what);
    }
}

} // namespace

int main(int argc, char** argv) try {
    const drive::Display display;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.value(0) == "--here") {
        std::cout << measureHere(wanted.value(1)).toStdString() << std::endl;
        return 0;
    }

    QStringList screens;
    for (const GameRow& row : gameTable())
        screens << QString::fromStdString(row.entry.screen);
    printTable(
        "| screen | frame, median ms | frame, 99th percentile ms | longest frame ms | logic alone, mean ms | "
        "lobby to board s | memory MB |\n"
        "|---|---|---|---|---|---|---|\n",
        screens, wanted);
    printTable("\n| | measured |\n|---|---|\n", generalMeasures, wanted);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
