#include "app/terminal.h"
#include "engine/platform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    using namespace vesk;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("The Vesk terminal. It fills the screen that it opens on.");
    parser.addHelpOption();
    parser.addOption({"window", "Opens a window of this size in place of the whole screen.", "WxH"});
    parser.process(application);
    const QString size = parser.value("window");
    const QSize window(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
    if (parser.isSet("window") && window.isEmpty())
        parser.showHelp(1);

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
    frames.start(1000 / engine::FrameLoop::framesPerSecond);
    return QGuiApplication::exec();
}
