/*
 * Prepares the process, reads the options and looks for the packaged files, then builds the
 * terminal and lets a timer drive its frames inside the event loop. Missing files only raise
 * warnings, except that with the check option they also decide the exit code. The clock is made
 * before the terminal, which keeps a reference to it, and the timers after, so that they are
 * destroyed in the reverse order.
 */
#include "app/terminal.h"
#include "engine/platform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <iostream>

namespace {

/// Whether an item of that name is shown in the tree, as the login panel's name field is once it is open.
bool showsItem(const QQuickItem& item, const QString& name) {
    // A hidden or fully transparent item hides its whole subtree, so its children are not
    // searched.
    if (!item.isVisible() || item.opacity() == 0)
        return false;
    if (item.objectName() == name)
        return item.width() > 0 && item.height() > 0;
    return std::ranges::any_of(item.childItems(),
                               [&](const QQuickItem* child) { return showsItem(*child, name); });
}

} // namespace

int main(int argc, char** argv) {
    using namespace vesk;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("The Vesk terminal. It fills the screen that it opens on.");
    parser.addHelpOption();
    parser.addOption({"window", "Opens a window of this size in place of the whole screen.", "WxH"});
    parser.addOption({"check",
                      "Starts as usual and quits once the login panel is shown: with 0 when the sounds "
                      "and the light probe were found, and 1 when something is missing."});
    parser.process(application);
    const QString size = parser.value("window");
    // "1280x720" gives 1280 and 720. A missing or unreadable part becomes 0, as the height does
    // for "1280"; the size then counts as empty, and the program prints its help and leaves with
    // code 1.
    const QSize window(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
    if (parser.isSet("window") && window.isEmpty())
        parser.showHelp(1);

    const QStringList missing = Terminal::missingFiles();
    for (const QString& file : missing)
        qWarning("The terminal cannot find %s", qPrintable(file));

    const engine::SystemClock clock;
    Terminal terminal(clock, {});
    QQuickWindow& shown = terminal.window();
    if (parser.isSet("window")) {
        shown.resize(window);
        shown.show();
    } else {
        // A kiosk has no window manager to make the window fill the screen, so it is given the screen's
        // geometry itself, at the resolution the screen already has.
        shown.setGeometry(shown.screen()->geometry());
        shown.showFullScreen();
    }
    engine::keepDisplayAwake();

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { terminal.runFrame(); });
    // Integer division gives 1000 / 30 = 33 ms. The loop measures the time that really passed, so
    // this rounding does not make frame time drift.
    frames.start(1000 / engine::FrameLoop::framesPerSecond);

    QTimer checking;
    if (parser.isSet("check")) {
        constexpr int patience = 30;
        checking.callOnTimeout([&, began = std::chrono::steady_clock::now()] {
            const bool ready = showsItem(*shown.contentItem(), "USERNAME");
            // Tried again every 100 ms until the panel is shown or 30 s have passed; only then is
            // a verdict printed and the event loop ended.
            if (!ready && std::chrono::steady_clock::now() - began < std::chrono::seconds(patience))
                return;
            if (ready && missing.isEmpty())
                std::cout << "The login panel is shown, with the sounds and the light probe from "
                          << qPrintable(engine::packagedFile("")) << std::endl;
            else if (ready)
                std::cout << "The login panel is shown, but files are missing" << std::endl;
            else
                std::cout << "The login panel did not come within " << patience << " s" << std::endl;
            QCoreApplication::exit(ready && missing.isEmpty() ? 0 : 1);
        });
        checking.start(100);
    }
    return QGuiApplication::exec();
}
