#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vesk::engine {

/// What the terminal asks of the device. Tests and the scripted terminal put their own in its place.
struct Platform {
    std::function<void()> quit;
    std::function<void(const QString& address)> openUrl;
    /// Starts a program without a shell and without waiting; `done` runs once it has ended or failed.
    std::function<void(const QString& program, const QStringList& arguments, std::function<void()> done)>
        start;

    /// Outlives the run.
    QString dataFolder;
    QString temporaryFolder;
    QString programFolder;

    static Platform native();
};

Platform& platform();

/// A file that comes with the terminal: its sounds and its light probe lie in share/vesk beside the
/// program's folder, in the build as in an installed tree.
QString packagedFile(const QString& path);

/// Keeps the screen saver away for the rest of the run, where the desktop allows it.
void keepDisplayAwake();

} // namespace vesk::engine
