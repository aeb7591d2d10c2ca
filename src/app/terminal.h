#pragma once

#include "engine/animation_driver.h"
#include "engine/screens.h"
#include "engine/sound.h"
#include "links/connectivity.h"
#include "state/deployment.h"
#include "state/message_box.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace vesk {

/// The whole terminal, in its window. Whoever owns it says when a frame is due.
class Terminal {
public:
    struct Options {
        Globals::Deployment deployment = Globals::Deployment::built();
        engine::Sound::Output sound = engine::Sound::Output::Device;
        QQmlComponent::CompilationMode loading = QQmlComponent::Asynchronous;
    };

    /// To be called before the application object is made.
    static void prepareProcess();

    Terminal(const engine::Clock& clock, const Options& options);
    ~Terminal();

    void runFrame();

    /// What is missing of the files that come with the program (its sounds, its light probe), each with
    /// where it was looked for; empty when all are in place.
    static QStringList missingFiles();

    QQuickWindow& window() { return *window_; }
    engine::Screens& screens() { return *screens_; }
    engine::Sound& sound() { return sound_; }
    Connectivity& links() { return links_; }

private:
    void addScreens();

    engine::FrameLoop loop_;
    engine::AnimationDriver animations_;
    engine::Sound sound_;
    MessageBox messages_;
    Connectivity links_;
    QQmlEngine qml_;
    std::unique_ptr<engine::Screens> screens_;
    std::unique_ptr<QQuickWindow> window_;
};

} // namespace vesk
