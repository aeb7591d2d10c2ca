#include "engine/screens.h"

#include <QQmlEngine>
#include <QQmlProperty>

namespace vesk::engine {

void Screens::add(const std::string& name, QUrl view, Factory makeController) {
    entries_[name] = {std::move(view), std::move(makeController)};
}

void Screens::load(const std::string& name, Steps before) {
    load_.start(loadSteps(name, std::move(before)));
}

Steps Screens::loadSteps(std::string name, Steps before) {
    // A load that replaced one still rehearsing starts over.
    rehearsing_ = false;
    report(true, 0.05);
    co_await before;
    Entry& entry = entries_.at(name);
    if (!entry.component)
        entry.component = std::make_unique<QQmlComponent>(&qml_, entry.view, mode_);
    do {
        // The rest of the bar stands for making the view's items, which happens in one go.
        report(true, 0.15 + 0.7 * entry.component->progress());
        co_await nextFrame();
    } while (entry.component->isLoading());
    show(name, entry);
    // The software renderer compiles its code for each way of drawing in the frame that first draws so: a
    // 3D view shown at last, a board fading as one picture, a number in a new style. Drawn in those looks
    // now, under a cover that hides them, the screen's shows find that code made, or read from the disk.
    rehearsing_ = true;
    for (int frame = 0; frame < rehearsalFrames; ++frame) {
        report(true, 0.85 + 0.15 * (frame + 1) / rehearsalFrames);
        co_await nextFrame();
    }
    rehearsing_ = false;
    report(false, 1);
    co_await settle();
}

Steps Screens::settle() {
    // The renderer lets go of the old screen's nodes and textures only in the frames that follow.
    co_await nextFrame();
    co_await nextFrame();
    emit settled();
}

void Screens::close() {
    view_.reset();
    holding_.reset();
    controller_.reset();
}

void Screens::show(const std::string& name, Entry& entry) {
    close();
    emit replacing();

    name_ = name;
    controller_ = entry.makeController();
    QQmlEngine::setObjectOwnership(controller_.get(), QQmlEngine::CppOwnership);
    holding_.reset(holder_->createWithInitialProperties({{"parent", QVariant::fromValue(stage_)}}));
    if (!holding_)
        qFatal("The screen's holder cannot be made: %s", qPrintable(holder_->errorString()));
    if (entry.component->isReady())
        view_.reset(
            entry.component->createWithInitialProperties({{"screen", QVariant::fromValue(controller_.get())},
                                                          {"parent", QVariant::fromValue(holding_.get())}}));
    if (!view_)
        qFatal("The screen %s cannot be shown: %s", name.c_str(), qPrintable(entry.component->errorString()));
}

void Screens::renewRenderer() {
    if (holding_ && !load_.running())
        renew_.start(renewSteps());
}

Steps Screens::renewSteps() {
    // The still pictures in a screen, such as a board's or a bar's, have renderers of their own.
    renewStills(qobject_cast<QQuickItem*>(holding_.get()));
    // A layer owns the renderer that draws its picture; a layer switched off and on again in one frame gets
    // a new one. A screen drawn straight into the window has no picture of its own, and must not be given
    // one.
    if (QQmlProperty enabled(holding_.get(), "layer.enabled"); enabled.read().toBool()) {
        enabled.write(false);
        enabled.write(true);
    }
    co_await settle();
}

void Screens::renewStills(QQuickItem* item) {
    if (!item)
        return;
    if (item->metaObject()->indexOfMethod("renewPicture()") >= 0)
        QMetaObject::invokeMethod(item, "renewPicture");
    for (QQuickItem* child : item->childItems())
        renewStills(child);
}

void Screens::report(bool loading, double progress) {
    loading_ = loading;
    progress_ = progress;
    emit progressChanged();
}

} // namespace vesk::engine
