#pragma once

#include <QTemporaryDir>

#include <sys/types.h>

namespace vesk::drive {

/// Makes sure that there is a display, by starting Xvfb where there is none. To be made before the
/// application object.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    pid_t server_ = 0;
    QTemporaryDir runtimeFolder_;
};

} // namespace vesk::drive
