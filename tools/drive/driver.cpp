#include "drive/driver.h"

#include "app/games.h"
#include "drive/figures.h"
#include "engine/platform.h"
#include "shell/menu_script.h"
#include "state/login.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGRendererInterface>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <qtestsupport_gui.h>

namespace vesk::drive {
namespace {

using namespace std::chrono;

QStringList* warnings = nullptr;

void noteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (warnings && type != QtInfoMsg && type != QtDebugMsg)
        warnings->append(message);
}

QList<QQuickItem*> backToFront(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// Rows and columns place their children only when a frame is drawn, which waiting does not do.
void layOut(QQuickItem& item) {
    for (QQuickItem* child : item.childItems())
        if (child->isVisible())
            layOut(*child);
    item.ensurePolished();
}

void collect(const QQuickItem& item, QRectF shown, std::vector<Driver::Item>& items) {
    // An item drawn so faint that no pixel shows it (as a view is drawn unseen to be ready) is not on screen.
    constexpr double unseen = 0.01;
    if (!item.isVisible() || item.opacity() < unseen)
        return;
    const QRectF area = item.mapRectToScene({{}, item.size()});
    if (!item.objectName().isEmpty() && shown.contains(area.center())) {
        // A password field tells what it shows, not what it holds.
        const QVariant masked = item.property("displayText");
        items.push_back(
            {item.objectName(), (masked.isValid() ? masked : item.property("text")).toString(),
             item.isEnabled() && item.property("enabled").toBool() && !item.property("dimmed").toBool(),
             area});
    }
    for (const QQuickItem* child : backToFront(item))
        collect(*child, item.clip() ? shown & area : shown, items);
}

} // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    warnings = &outside.warnings;
    replacePlatform();

    Globals::socketdetl& server = options_.deployment.server;
    server.ip = "127.0.0.1";
    server.server_port = options_.gamePort;
    server.trdb_port = options_.resultPort;
    if (options_.gamePort == 0) {
        house_ = std::make_unique<house::House>(options_.house);
        const auto inside = house_->access();
        server.server_port = inside.game.port();
        server.trdb_port = inside.results.port();
        inside.game.login.minorVersion = server.m_minVersion;
    }

    terminal_ = std::make_unique<Terminal>(clock_, Terminal::Options{options_.deployment,
                                                                     engine::Sound::Output::Silent,
                                                                     QQmlComponent::PreferSynchronous});
    QObject::connect(&terminal_->sound(), &engine::Sound::started, [this](const QString& name) {
        constexpr int remembered = 2000;
        outside.sounds.append(name);
        if (outside.sounds.size() > remembered)
            outside.sounds.removeFirst();
        // A script that never asks must not grow the driver without end.
        constexpr int keptUnasked = 100'000;
        if (outside.unasked.size() == keptUnasked)
            outside.unasked.removeFirst();
        const double at = std::chrono::duration<double>(clock_.uptime()).count();
        outside.unasked.append({name, at});
    });

    QQuickWindow& window = terminal_->window();
    window.setGeometry({{0, 0}, options_.size});
    qInstallMessageHandler(noteWarning);
    settle();
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window, 20'000))
        throw Error("The window did not get the focus");
    settle();
}

Driver::~Driver() {
    terminal_.reset();
    warnings = nullptr;
    engine::platform() = engine::Platform::native();
}

void Driver::replacePlatform() {
    engine::Platform& platform = engine::platform();
    platform.dataFolder = platform.temporaryFolder = folder_.path();
    platform.quit = [this] { outside.quit = true; };
    platform.openUrl = [this](const QString& address) { outside.addresses << address; };
    platform.start = [this](const QString&, const QStringList& arguments, const std::function<void()>& done) {
        if (QFile ticket(arguments.last()); ticket.open(QIODevice::ReadOnly))
            outside.printed << ticket.readAll();
        done();
    };
}

std::vector<Driver::Item> Driver::list() {
    QQuickItem& root = *terminal_->window().contentItem();
    // Twice, because a row's new size can move the row that it stands in.
    layOut(root);
    layOut(root);
    std::vector<Item> items;
    for (const QQuickItem* child : backToFront(root))
        collect(*child, root.boundingRect(), items);
    return items;
}

std::optional<Driver::Item> Driver::find(const QString& name) {
    const std::vector<Item> items = list();
    const auto item = std::ranges::find(items.rbegin(), items.rend(), name, &Item::name);
    return item == items.rend() ? std::nullopt : std::optional(*item);
}

QPoint Driver::centreOf(const QString& name) {
    const auto item = find(name);
    if (!item)
        throw Error("no item named " + name + " is on screen");
    return item->area.center().toPoint();
}

void Driver::click(const QString& name, Qt::MouseButton button) {
    QTest::mouseClick(&terminal_->window(), button, {}, centreOf(name));
    settle();
}

void Driver::press(const QString& name) {
    const QKeySequence sequence(name);
    if (find(name) || sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        QTest::mouseClick(&terminal_->window(), Qt::LeftButton, {}, centreOf(name));
    else
        QTest::keyClick(&terminal_->window(), sequence[0].key(), sequence[0].keyboardModifiers());
    runFrame(0ns);
    runFrame(0ns);
}

void Driver::hold(const QString& name, double seconds) {
    const QPoint point = centreOf(name);
    QTest::mousePress(&terminal_->window(), Qt::LeftButton, {}, point);
    wait(seconds);
    QTest::mouseRelease(&terminal_->window(), Qt::LeftButton, {}, point);
    settle();
}

void Driver::drag(QPoint from, QPoint to) {
    constexpr int steps = 12;
    QQuickWindow* window = &terminal_->window();
    layOut(*window->contentItem());
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, from + (to - from) * step / steps);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    settle();
}

void Driver::hover(const QString& name) {
    QTest::mouseMove(&terminal_->window(), centreOf(name));
    settle();
}

void Driver::type(const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &terminal_->window(), Qt::Key(character.toUpper().unicode()),
                            character, {});
    settle();
}

void Driver::key(const QString& name) {
    const QKeySequence sequence(name == "Shift+Tab" ? "Shift+Backtab" : name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw Error("there is no key named " + name);
    const bool shifts =
        sequence[0].keyboardModifiers().testFlag(Qt::ShiftModifier) && !heldKeys_.contains("Shift");
    if (shifts)
        sendKey("Shift", true);
    QTest::keyClick(&terminal_->window(), sequence[0].key(), sequence[0].keyboardModifiers());
    if (shifts)
        sendKey("Shift", false);
    settle();
}

void Driver::holdKey(const QString& name, bool down) {
    if (heldKeys_.contains(name) == down)
        throw Error(name + (down ? " is held already" : " is not held"));
    sendKey(name, down);
    settle();
}

/// As the X11 window system gives them: the two Shift keys by their key symbols, and Tab as Shift+Tab while
/// a Shift key is down.
void Driver::sendKey(const QString& name, bool down) {
    constexpr quint32 leftShift = 0xffe1;
    constexpr quint32 rightShift = 0xffe2;
    const bool isShift = name == "Shift" || name == "RightShift";
    const QKeySequence sequence(isShift ? "" : name);
    if (!isShift && (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
                     sequence[0].keyboardModifiers() != Qt::NoModifier))
        throw Error("there is no key named " + name + " to hold");
    if (down)
        heldKeys_.append(name);
    const bool shifted = heldKeys_.contains("Shift") || heldKeys_.contains("RightShift");
    Qt::Key key = isShift ? Qt::Key_Shift : sequence[0].key();
    if (key == Qt::Key_Tab && shifted)
        key = Qt::Key_Backtab;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                    shifted ? Qt::ShiftModifier : Qt::NoModifier, 0,
                    isShift ? (name == "Shift" ? leftShift : rightShift) : 0, 0);
    QCoreApplication::sendEvent(&terminal_->window(), &event);
    if (!down)
        heldKeys_.removeOne(name);
}

void Driver::wait(double seconds, int framesPerSecond) {
    const nanoseconds span =
        engine::FrameLoop::frameSpan * engine::FrameLoop::framesPerSecond / framesPerSecond;
    // A server in another process needs a moment of real time to answer what was just sent.
    if (!house_ && !options_.realTime)
        std::this_thread::sleep_for(30ms);

    auto due = steady_clock::now();
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0 && !outside.quit; --frames) {
        const auto began = steady_clock::now();
        runFrame(span);
        if (!options_.realTime)
            continue;
        draw();
        frameTimes_.push_back(duration<double, std::milli>(steady_clock::now() - began).count());
        due = std::max(due + span, began);
        std::this_thread::sleep_until(due);
    }
}

double Driver::timeFrame(bool drawn) {
    return millisecondsOf([&] {
        runFrame(engine::FrameLoop::frameSpan);
        if (drawn)
            draw();
    });
}

void Driver::runFrame(nanoseconds span) {
    clock_.advance(span);
    if (house_)
        house_->advanceTo(clock_.uptime());
    terminal_->runFrame();
    // Only what was posted: the window system's events would have the frame drawn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::draw() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&terminal_->window(), &request);
    // Here every frame is drawn, even one in which nothing changed, and the window draws that one without
    // showing it. The software renderer rasterises it later, in threads of its own, so that the next frame
    // shown would wait for everything queued meanwhile, and the queue would hold its memory. Waiting here
    // charges each frame with its own drawing, as showing it does in the terminal.
    QQuickWindow& window = terminal_->window();
    if (auto* context = static_cast<QOpenGLContext*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::OpenGLContextResource));
        context && context->makeCurrent(&window))
        context->functions()->glFinish();
}

void Driver::settle() {
    // One frame for the game to act, then the frames that a screen's loading, a login and the result
    // server's answers take, in no game time, as far as they go, and one for what watches it. Servers of
    // another process take real time to answer, which passes meanwhile, for as long as the terminal would
    // await them at most.
    constexpr int mostWaitingFrames = 100;
    const auto realTimeEnds =
        steady_clock::now() + Globals::deployment.frameWait + Globals::deployment.patience;
    runFrame(0ns);
    const auto waiting = [this] {
        const Connectivity& links = terminal_->links();
        return terminal_->screens().loading() || links.loggingIn() || links.trdb.fetching();
    };
    for (int frames = 0;
         waiting() && (frames < mostWaitingFrames || (!house_ && steady_clock::now() < realTimeEnds));
         ++frames) {
        if (!house_)
            std::this_thread::sleep_for(1ms);
        runFrame(0ns);
        // A new screen's first frames are drawn under the loading cover, as the terminal draws them.
        if (terminal_->screens().rehearsing())
            draw();
    }
    runFrame(0ns);
}

void Driver::shot(const QString& file) {
    if (!terminal_->window().grabWindow().save(file, "PNG", 80))
        throw Error("cannot write " + file);
}

void Driver::browseTo(const QString& button) {
    for (const Item& item : list())
        if (item.name.startsWith("menu:") && !find(button))
            click(item.name);
}

void Driver::openScreen(const std::string& name) {
    if (std::ranges::count(offlineTable(), name, &OfflineRow::screen) > 0) {
        terminal_->screens().load(name);
        return settle();
    }
    auto* lobby = qobject_cast<MenuScript*>(terminal_->screens().controller());
    if (lobby && !Globals::login.isLoggedIn) {
        qobject_cast<LoginScript*>(lobby->login())->Login("player", "play");
        settle();
    }
    if (!lobby || !lobby->enterScreen(name))
        throw Error("the screen " + QString::fromStdString(name) + " cannot be opened");
    settle();
}

} // namespace vesk::drive
