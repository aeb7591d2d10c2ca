#pragma once

#include "engine/sequence.h"

#include <QObject>
#include <QQmlEngine>

namespace vesk {

/// The keys that a screen follows while they are held down: Tab, with Shift+Tab as the same key, and the
/// left Shift key. It reads the window's own key events, whichever item has the focus, and tells in every
/// frame while one of them is down.
class HeldKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tab READ tab NOTIFY changed)
    Q_PROPERTY(bool leftShift READ leftShift NOTIFY changed)

public:
    HeldKeys();

    bool tab() const { return tab_; }
    bool leftShift() const { return leftShift_; }

signals:
    void changed();
    /// Once a frame while any of the keys is down.
    void held();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set(bool& key, bool down);

    bool tab_ = false;
    bool leftShift_ = false;
    engine::Sequence watch_;
};

} // namespace vesk
