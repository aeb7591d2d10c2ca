/*
 * Holds text copies of the shared money, login and clock state for QML to bind to. One signal
 * serves each group, so a change of the balance has the total bet read again as well. The
 * properties marked CONSTANT have no signal, so views are not told if the values behind them
 * change.
 */
#pragma once

#include "engine/sequence.h"
#include "state/message_box.h"

#include <QQmlEngine>

namespace vesk {

/// The shared state as views see it, looked at once a frame.
class TerminalStatus : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Terminal)
    QML_SINGLETON
    Q_PROPERTY(QString balance MEMBER balance_ NOTIFY moneyChanged)
    Q_PROPERTY(QString totalBet MEMBER totalBet_ NOTIFY moneyChanged)
    Q_PROPERTY(QString machine MEMBER machine_ NOTIFY loginChanged)
    Q_PROPERTY(QString userName MEMBER userName_ NOTIFY loginChanged)
    Q_PROPERTY(QString date MEMBER date_ NOTIFY clockChanged)
    Q_PROPERTY(QString time MEMBER time_ NOTIFY clockChanged)
    Q_PROPERTY(QString frameRate MEMBER frameRate_ NOTIFY clockChanged)
    Q_PROPERTY(int brandLayout READ brandLayout CONSTANT)
    Q_PROPERTY(bool screenKeyboard READ screenKeyboard CONSTANT)
    Q_PROPERTY(QUrl studioLight READ studioLight CONSTANT)
    Q_PROPERTY(QObject* messages READ messages CONSTANT)

public:
    TerminalStatus();

    int brandLayout() const;
    bool screenKeyboard() const;
    QUrl studioLight() const;
    QObject* messages() const { return &MessageBox::instance(); }

    Q_INVOKABLE QString chipLabel(int amount) const;
    /// As a card's corner prints it, for the ranks 0 (the ace) to 12.
    Q_INVOKABLE QString cardRank(int rank) const;

signals:
    void moneyChanged();
    void loginChanged();
    void clockChanged();

private:
    void refresh();

    QString balance_;
    QString totalBet_;
    QString machine_;
    QString userName_;
    QString date_;
    QString time_;
    QString frameRate_;
    // Starts at the nominal frame time, so the first label has a sensible value to divide by.
    double deltaTime_ = 1.0 / engine::FrameLoop::framesPerSecond;
    // Declared last and so destroyed first, before the strings that its step writes.
    engine::Sequence watch_;
};

} // namespace vesk
