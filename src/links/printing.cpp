/*
 * Prints a sold ticket and passes sale replies to an optional library. BarcodePrint() writes the
 * same stream twice, to the lasting "Ticket" file and to a temporary copy that the print program
 * gets. Neither function reports failure to its caller.
 */
#include "links/printing.h"

#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "state/globals.h"
#include "state/message_box.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>

namespace vesk {
namespace {

using engine::platform;

// A configured command that is blank falls back to the platform's own.
QStringList printCommand() {
    QStringList chosen = QProcess::splitCommand(QString::fromStdString(Globals::deployment.printProgram));
    if (!chosen.isEmpty())
        return chosen;
#ifdef Q_OS_WIN
    return {QDir::toNativeSeparators(platform().programFolder + "/DOSPrinter/DOSPrinter.exe"), "/RAW"};
#else
    return {"lp", "-o", "raw"};
#endif
}

bool writeFile(const QString& path, const wire::Bytes& bytes, QIODevice::OpenMode mode) {
    // Whoever can read a ticket can claim it.
    QFile file(path);
    // A short write counts as failure, and so does a failed flush, since buffered bytes may not
    // have reached the file.
    return file.open(mode, QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes) &&
           file.flush();
}

QString nameForCopy() {
    using namespace std::chrono;
    // The milliseconds tell apart copies made at the same server time: an uptime of 12,045 ms adds
    // "45".
    const auto uptime = engine::FrameLoop::current().uptime() - Globals::clock.loginresponseTime;
    return QString::number(Globals::GetServerTime().time_since_epoch().count()) +
           QString::number(floor<milliseconds>(uptime).count() % 1000);
}

} // namespace

void BarcodePrint(const wire::TicketLines& contents) {
    MessageBox::Show("Buy successful");
    const wire::Bytes stream = wire::printStream(contents);
    const QString copy = platform().temporaryFolder + '/' + nameForCopy();

    QDir().mkpath(platform().dataFolder);
    if (!writeFile(platform().dataFolder + "/Ticket", stream, QIODevice::WriteOnly))
        qInfo("The ticket file could not be written");
    // NewOnly refuses a name already in use, so a copy still being printed is not overwritten.
    // Without this copy nothing can be printed, so the player is told, whereas the loss of the
    // other file is only logged.
    if (!writeFile(copy, stream, QIODevice::NewOnly)) {
        MessageBox::Show("Buy successful\nThe ticket could not be printed");
        return;
    }

    QStringList arguments = printCommand() << QDir::toNativeSeparators(copy);
    const QString program = arguments.takeFirst();
    // Removal is left to the callback, as the program may not have read the copy yet.
    platform().start(program, arguments, [copy] { QFile::remove(copy); });
}

void WriteSaleResult(wire::Bytes reply, char lt_type) {
    // Named with its folder, the library is not searched for anywhere else.
    QLibrary library(platform().programFolder + "/writeinfile");
    using Function = int (*)(std::uint8_t*, std::uint32_t);
    if (const auto write = reinterpret_cast<Function>(library.resolve("WriteSaleResult"))) {
        constexpr std::size_t bufferSize = 32'000;
        // The library is told no length, so it gets at least 32,000 bytes; a longer reply keeps
        // its size.
        reply.resize(std::max(reply.size(), bufferSize));
        // By way of an unsigned byte, a negative `char` such as -1 arrives as 255 and not as a
        // huge number.
        write(reply.data(), static_cast<std::uint8_t>(lt_type));
    }
}

} // namespace vesk
