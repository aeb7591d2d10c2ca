#include "app/terminal.h"

#include "app/games.h"
#include "engine/platform.h"
#include "shell/menu_script.h"
#include "state/globals.h"
#include "ui/art/art.h"

#include "qml_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesk {
namespace {

QUrl viewAt(const QString& path) {
    return {"qrc:/qt/qml/Vesk/" + path};
}

} // namespace

void Terminal::prepareProcess() {
    QCoreApplication::setApplicationName("Vesk");
    QLoggingCategory::setFilterRules("*.debug=false");
    // Shows are computed on the main thread, frame by frame; a render thread would only add a handover.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt keeps the screens that it compiled on disk and checks each against its own file only, so that after
    // an update a screen that had not changed, built through another on a part that had, came from there as
    // compiled against the old part, and failed to load. Compiled afresh, the screens open no later: the time
    // from the lobby to a board and to the first screen measured the same either way.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // A depth buffer lets the renderer skip what lies under opaque drawings. The screens are mostly rounded,
    // blended shapes, so there is little to skip, and the software renderer spends more on keeping it.
    // This reaches the screens' own layers too, which the window's graphics configuration does not.
    qputenv("QSG_NO_DEPTH_BUFFER", "1");
    // Without a graphics card, the software renderer shades the window in threads of its own, by default one
    // for each processor that the terminal may use; these share the processors with the terminal's own
    // thread and the window system. Twice as many made the longest frames of a 3D show shorter on four
    // processors. It takes at most sixteen.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", QByteArray::number(std::min(2 * QThread::idealThreadCount(), 16)));
#ifdef __GLIBC__
    // A software renderer takes and frees large buffers in every frame. Handing them back to the system
    // each time can halve a 3D scene's frame rate.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

Terminal::Terminal(const engine::Clock& clock, const Options& options)
    : loop_(clock), sound_(options.sound),
      screens_(std::make_unique<engine::Screens>(qml_, options.loading)) {
    Globals::reset(options.deployment);
    qml_.addImportPath("qrc:/qt/qml");
    qml_.addImageProvider("art", std::make_unique<art::Provider>().release());

    QQmlComponent component(&qml_, viewAt("Shell/TerminalWindow.qml"));
    if (component.isReady())
        window_.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"screens", QVariant::fromValue<QObject*>(screens_.get())}})));
    if (!window_)
        qFatal("The window cannot be made: %s", qPrintable(component.errorString()));

    auto* holder = window_->property("screenHolder").value<QQmlComponent*>();
    if (!holder)
        qFatal("The window has no holder for its screens");
    screens_->setStage(window_->property("stage").value<QQuickItem*>(), holder);
    QObject::connect(screens_.get(), &engine::Screens::replacing, engine::Sound::stopAll);
#ifdef __GLIBC__
    // The raised trim threshold keeps what a screen frees; the next screen seldom needs as much.
    QObject::connect(screens_.get(), &engine::Screens::settled, [] { malloc_trim(0); });
#endif
    QObject::connect(&MessageBox::instance(), &MessageBox::serverBoxClosed, screens_.get(), [this] {
        links_.client.callOffQuit();
        links_.disconnect();
        screens_->load(Globals::deployment.lobbyScreen());
    });
    addScreens();
    screens_->load(Globals::deployment.lobbyScreen());
}

Terminal::~Terminal() {
    // The open screen lives in the window, and the window's items look at the screens.
    screens_->close();
}

void Terminal::addScreens() {
    const std::string lobby = Globals::deployment.lobbyScreen();
    std::vector<LobbyEntry> entries;
    for (const GameRow& row : gameTable()) {
        entries.push_back(row.entry);
        screens_->add(row.entry.screen, viewAt(row.view), [this, lobby, make = row.make] {
            std::unique_ptr<GameScreen> game = make();
            QObject::connect(game.get(), &GameScreen::exited, [this, lobby] { screens_->load(lobby); });
            QObject::connect(game.get(), &GameScreen::cleared, screens_.get(),
                             &engine::Screens::renewRenderer);
            game->open();
            return game;
        });
    }
    for (const OfflineRow& row : offlineTable())
        screens_->add(row.screen, viewAt(row.view), [this, lobby, make = row.make] {
            return make([this, lobby] { screens_->load(lobby); });
        });
    screens_->add(lobby, viewAt("Shell/LobbyScreen.qml"),
                  [this, entries] { return std::make_unique<MenuScript>(links_, *screens_, entries); });
}

QStringList Terminal::missingFiles() {
    QStringList missing;
    const QString sounds = engine::packagedFile("sounds");
    if (QDir(sounds).entryList({"*.wav"}, QDir::Files).isEmpty())
        missing << "the sounds, in " + sounds;
    if (const QString light = engine::packagedFile("studio.ktx"); !QFileInfo::exists(light))
        missing << "the light probe, " + light;
    return missing;
}

void Terminal::runFrame() {
    loop_.runFrame();
    animations_.advance();
}

} // namespace vesk
