#pragma once

#include "engine/sequence.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

#include <map>

namespace vesk::engine {

/// Shows one screen at a time. A screen is a controller and a QML view, which is handed the
/// controller in its property `screen`.
class Screens : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading MEMBER loading_ NOTIFY progressChanged)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY progressChanged)
    /// The new screen is drawn under the loading cover, looking as it will in its shows.
    Q_PROPERTY(bool rehearsing MEMBER rehearsing_ NOTIFY progressChanged)

public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    /// On a virtual clock views must load synchronously, or a load would take no fixed number of frames.
    Screens(QQmlEngine& qml, QQmlComponent::CompilationMode mode) : qml_(qml), mode_(mode) {}

    /// Screens are shown on `stage`, each inside an item of its own that `holder` makes.
    void setStage(QQuickItem* stage, QQmlComponent* holder) {
        stage_ = stage;
        holder_ = holder;
    }
    void add(const std::string& name, QUrl view, Factory makeController);
    bool has(const std::string& name) const { return entries_.contains(name); }

    /// Frames in which a new screen is drawn under the loading cover as it looks in its shows.
    static constexpr int rehearsalFrames = 2;

    /// Replaces the open screen in a later frame, so a controller may ask for its own end. `before` runs
    /// first, with the loading cover shown, for what the new screen starts from.
    void load(const std::string& name, Steps before = nothing());
    void close();
    /// Has the open screen's picture drawn by a new renderer from the next frame on, and settles. The
    /// renderer keeps the buffers that it drew with for reuse, and they only ever grow: a screen that runs
    /// for hours would otherwise take more memory with every different frame that it draws.
    void renewRenderer();

    bool loading() const { return loading_; }
    bool rehearsing() const { return rehearsing_; }
    const std::string& name() const { return name_; }
    QObject* controller() const { return controller_.get(); }

signals:
    void progressChanged();
    /// The old screen is gone and the new one not yet made.
    void replacing();
    /// A few frames after a screen was shown or its renderer renewed, when what the old one held has been
    /// freed.
    void settled();

private:
    struct Entry {
        QUrl view;
        Factory makeController;
        std::unique_ptr<QQmlComponent> component;
    };
    static Steps nothing() { co_return; }
    Steps loadSteps(std::string name, Steps before);
    Steps renewSteps();
    /// Has every still picture under `item` made anew.
    static void renewStills(QQuickItem* item);
    Steps settle();
    void show(const std::string& name, Entry& entry);
    void report(bool loading, double progress);

    QQmlEngine& qml_;
    QQmlComponent::CompilationMode mode_;
    QQuickItem* stage_ = nullptr;
    QQmlComponent* holder_ = nullptr;
    std::map<std::string, Entry> entries_;
    std::string name_;
    std::unique_ptr<QObject> controller_;
    std::unique_ptr<QObject> holding_;
    std::unique_ptr<QObject> view_;
    bool loading_ = false;
    bool rehearsing_ = false;
    double progress_ = 0;
    Sequence load_;
    Sequence renew_;
};

} // namespace vesk::engine
