#pragma once

#include "app/terminal.h"
#include "house/house.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace vesk::drive {

/// A command that cannot be carried out.
struct Error : std::runtime_error {
    explicit Error(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// The real terminal on a virtual clock, worked by real pointer and key events. It prints nothing and
/// opens nothing; what it would have done is kept in `outside`.
class Driver {
public:
    struct Options {
        /// With ports, the terminal connects to those instead of a house of its own.
        int gamePort = 0;
        int resultPort = 0;
        Globals::Deployment deployment = Globals::Deployment::built();
        house::House::Options house;
        QSize size{1280, 720};
        bool realTime = false;
    };

    struct Item {
        QString name;
        QString text;
        bool enabled = false;
        /// In the window's pixels.
        QRectF area;
    };

    /// A sound clip that the terminal asked for, and when, in seconds of game time since the start.
    struct Heard {
        QString clip;
        double at = 0;
    };

    struct Outside {
        bool quit = false;
        QStringList addresses;
        QList<QByteArray> printed;
        /// The latest clips, for tests that look back.
        QStringList sounds;
        /// Every clip since the script last asked, in order.
        QList<Heard> unasked;
        QStringList warnings;
    };

    explicit Driver(Options options);
    ~Driver();

    /// Every named item that is on screen, from the back to the front.
    std::vector<Item> list();
    /// The frontmost item of that name.
    std::optional<Item> find(const QString& name);

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    /// A click, or a key as for key(), and only the two frames that answer it: none of those that what it
    /// begins to fetch or load then takes.
    void press(const QString& name);
    void hold(const QString& name, double seconds);
    void drag(QPoint from, QPoint to);
    /// Moves the pointer, with no button down, to the centre of that item.
    void hover(const QString& name);
    void type(const QString& text);
    /// Presses and lets go, with Shift held down around the key where its name has it ("Shift+Tab").
    void key(const QString& name);
    /// Holds a key down, or lets it go: a key as for key(), without modifiers, or "Shift" (the left one) or
    /// "RightShift". While a Shift key is held, the keys carry it, and Tab comes as Shift+Tab.
    void holdKey(const QString& name, bool down);
    void wait(double seconds, int framesPerSecond = engine::FrameLoop::framesPerSecond);
    void shot(const QString& file);
    /// The milliseconds that each frame drawn since the last call took.
    std::vector<double> takeFrameTimes() { return std::exchange(frameTimes_, {}); }

    /// Runs one frame, at once, and returns the milliseconds that it took.
    double timeFrame(bool drawn);

    /// Clicks through the lobby's menus until the game button is on screen.
    void browseTo(const QString& button);
    /// Logs in, if need be, and opens a screen without its lobby button.
    void openScreen(const std::string& name);

    /// Only without ports.
    bool ownsHouse() const { return house_ != nullptr; }
    house::House& house() { return *house_; }
    Terminal& terminal() { return *terminal_; }

    Outside outside;

private:
    void runFrame(std::chrono::nanoseconds span);
    void draw();
    /// Lets the terminal answer an input, without any game time passing; against servers of another
    /// process, with the real time that they take to answer, up to a bound.
    void settle();
    QPoint centreOf(const QString& name);
    void sendKey(const QString& name, bool down);
    void replacePlatform();

    Options options_;
    QTemporaryDir folder_;
    engine::VirtualClock clock_;
    std::unique_ptr<house::House> house_;
    std::unique_ptr<Terminal> terminal_;
    std::vector<double> frameTimes_;
    QStringList heldKeys_;
};

} // namespace vesk::drive
