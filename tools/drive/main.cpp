/*
 * Lets a script work the terminal: commands come in on standard input, one per line, and each is
 * answered with one line of JSON. The options are checked and turned into a Driver first, then a
 * menu fault and a starting screen are applied if asked for, and then the loop hands lines to
 * drive::execute until the input ends or the terminal quits. An exception that reaches main prints
 * its message and ends the process with 1.
 */
#include "drive/commands.h"
#include "drive/display.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

using namespace vesk;

namespace {

drive::Driver::Options optionsFrom(const QCommandLineParser& parser) {
    drive::Driver::Options options{.gamePort = parser.value("game-port").toInt(),
                                   .resultPort = parser.value("result-port").toInt(),
                                   .realTime = parser.isSet("real-time")};
    // An option that was not given leaves the house's own default in place, so its presence is
    // tested and not its value.
    if (parser.isSet("balance"))
        options.house.balance = parser.value("balance").toDouble();
    if (parser.isSet("price"))
        options.house.price = parser.value("price").toDouble();
    if (parser.isSet("layout"))
        options.deployment = Globals::Deployment::built(parser.value("layout").toInt());
    // A missing or unreadable part becomes 0, so "1280" gives 1280 by 0, which the check below
    // refuses as empty.
    if (const QString size = parser.value("size"); parser.isSet("size"))
        options.size = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    if (options.size.isEmpty())
        throw drive::Error("--size takes a width and a height, such as 1280x720");
    // Port 0 means no port, whether the option was left out or could not be read as a number.
    if ((options.gamePort == 0) != (options.resultPort == 0))
        throw drive::Error("--game-port and --result-port go together");
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    const drive::Display display;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The Vesk terminal, run by commands on standard input: list, click NAME, rclick NAME,\n"
        "drag X1 Y1 X2 Y2, drag NAME X1 Y1 X2 Y2 (fractions of that item), hover NAME, type TEXT,\n"
        "key NAME, keydown NAME, keyup NAME (Shift is the left Shift key, RightShift the right one),\n"
        "wait SECONDS, shot FILE, frames, sounds,\n"
        "fix CODE TEXT|TEXT|... (the next result of a table of the built-in house).");
    parser.addHelpOption();
    parser.addOptions({{"game-port", "A game server on this machine, in place of the built-in house.", "N"},
                       {"result-port", "The result server that goes with it.", "N"},
                       {"layout", "The brand layout, 0 to 4.", "N"},
                       {"balance", "What the built-in house credits each player with at first.", "N"},
                       {"menus-fault",
                        "The built-in house spoils its list of menus: nan-balance, infinite-max-debit, "
                        "menu-count, entry-count, foreign-name or blank-letters.",
                        "KIND"},
                       {"price", "What a point or a ticket of every game of the built-in house costs.", "N"},
                       {"screen", "Logs in and opens this screen.", "NAME"},
                       {"size", "The window's size.", "WxH"},
                       {"real-time", "Waits at 30 frames a second, drawing each."}});
    // This ends the process itself for --help or an unknown option, before a driver is built.
    parser.process(application);

    drive::Driver driver(optionsFrom(parser));
    if (parser.isSet("menus-fault")) {
        const auto fault = house::ResultServer::menusFaultNamed(parser.value("menus-fault").toStdString());
        // With ports there is no built-in house, and house() would dereference null, so ownership
        // is tested before it is used.
        if (!fault || !driver.ownsHouse())
            throw drive::Error("--menus-fault takes a kind, and needs the built-in house");
        driver.house()->results.menusFault = *fault;
    }
    if (parser.isSet("screen"))
        driver.openScreen(parser.value("screen").toStdString());

    // The quit flag is tested before the read, so that a command that quits ends the loop without
    // waiting for another line.
    for (std::string line; !driver.outside.quit && std::getline(std::cin, line);) {
        const QJsonObject answer = drive::execute(driver, QString::fromStdString(line).remove('\r'));
        // std::endl flushes, so a script at the other end of a pipe gets this answer before it has
        // to send its next command.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).constData() << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
