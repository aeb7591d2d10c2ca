#include "app/terminal.h"
#include "engine/platform.h"

#include <QGuiApplication>
#include <QTimer>

int main(int argc, char** argv) {
    using namespace vesk;
    Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);

    const engine::SystemClock clock;
    Terminal terminal(clock, {});
    terminal.window().show();
    engine::keepDisplayAwake();

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { terminal.runFrame(); });
    frames.start(1000 / engine::FrameLoop::framesPerSecond);
    return QGuiApplication::exec();
}
