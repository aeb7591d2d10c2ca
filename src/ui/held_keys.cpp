#include "ui/held_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace vesk {
namespace {

/// The two Shift keys give one Qt key; the key symbol of the window system (X11's Shift_L) tells them apart.
constexpr quint32 leftShiftSymbol = 0xffe1;

} // namespace

HeldKeys::HeldKeys() {
    QCoreApplication::instance()->installEventFilter(this);
    watch_.start(engine::every(0, [this] {
        if (tab_ || leftShift_)
            emit held();
    }));
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the window first, and then each item that it is offered to.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate) {
        // Keys let go in another window are never heard of.
        set(tab_, false);
        set(leftShift_, false);
    } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool down = type == QEvent::KeyPress;
        if (key.isAutoRepeat())
            return false;
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            set(tab_, down);
        else if (key.key() == Qt::Key_Shift && key.nativeVirtualKey() == leftShiftSymbol)
            set(leftShift_, down);
    }
    return false;
}

void HeldKeys::set(bool& key, bool down) {
    if (std::exchange(key, down) != down)
        emit changed();
}

} // namespace vesk
