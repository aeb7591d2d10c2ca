/*
 * Offers the device's services as a replaceable set of functions and folders, and builds packaged
 * file paths and the screen saver's reset on top of it through platform().
 */
#include "engine/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace vesk::engine {
namespace {

void startProgram(const QString& program, const QStringList& arguments, std::function<void()> done) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    // A program that fails to start does not emit finished, but its state still returns to
    // NotRunning, so watching the state covers both endings.
    QObject::connect(process, &QProcess::stateChanged, [process, done = std::move(done)](auto state) {
        if (state != QProcess::NotRunning)
            return;
        done();
        process->deleteLater();
    });
    process->start(program, arguments);
}

} // namespace

Platform Platform::native() {
    return {.quit = [] { QCoreApplication::exit(); },
            .openUrl = [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); },
            .start = startProgram,
            .dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .temporaryFolder = QDir::tempPath(),
            .programFolder = QCoreApplication::applicationDirPath()};
}

Platform& platform() {
    // Filled at the first call, which must come after the application object is made, as the
    // program's folder is taken from it.
    static Platform current = Platform::native();
    return current;
}

QString packagedFile(const QString& path) {
    // With the program in /opt/bin, "sounds" becomes /opt/share/vesk/sounds.
    return QDir::cleanPath(platform().programFolder + "/../share/vesk/" + path);
}

void keepDisplayAwake() {
    // Qt has no call for this. Resetting the idle time leaves nothing behind should the terminal crash.
    const QString program = QStandardPaths::findExecutable("xdg-screensaver");
    if (program.isEmpty())
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->callOnTimeout([program] { platform().start(program, {"reset"}, [] {}); });
    timer->start(std::chrono::seconds(50));
}

} // namespace vesk::engine
