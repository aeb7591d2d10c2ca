#include "drive/display.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace vesk::drive {
namespace {

[[noreturn]] void becomeXvfb(int reportTo) {
    // It must not outlive a crash, nor hold its parent's output open.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nowhere, stream);
    execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(reportTo).c_str(), "-screen", "0", "2560x1600x24",
           "-nolisten", "tcp", "-nocursor", "-noreset", nullptr);
    _exit(1);
}

} // namespace

Display::Display() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;

    int ends[2];
    if (pipe(ends) != 0 || (server_ = fork()) < 0)
        throw std::runtime_error("Xvfb cannot be started");
    if (server_ == 0)
        becomeXvfb(ends[1]);
    close(ends[1]);

    // Xvfb picks a free display and names it once it is ready.
    QByteArray display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ends[0]);
    if (display == ":")
        throw std::runtime_error("There is no display, and Xvfb cannot be started");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toLocal8Bit());
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
}

Display::~Display() {
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    // Xvfb now and then takes a SIGTERM and goes on waiting for clients; the program must end all the same.
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(server_, nullptr, WNOHANG) == server_)
            return;
        usleep(100'000);
    }
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
}

} // namespace vesk::drive
