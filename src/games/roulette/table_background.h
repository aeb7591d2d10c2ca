#pragma once

#include "state/preferences.h"

#include <QQmlEngine>

namespace vesk::roulette {

/// The player's choice of cloth for the electronic roulettes. Every choice is kept; a screen that does
/// not restore it opens on the first cloth.
class TableBackground : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int chosen MEMBER chosen_ NOTIFY changed)
    Q_PROPERTY(bool restoresChoice MEMBER restoresChoice_)

public:
    Q_INVOKABLE void BG_ImageChanged(int background) {
        chosen_ = background;
        Globals::BG_ImageChanged(background);
        emit changed();
    }

    void classBegin() override {}
    void componentComplete() override {
        if (!restoresChoice_)
            return;
        if (const int stored = Globals::BG_DataRetrive(); std::exchange(chosen_, stored) != stored)
            emit changed();
    }

signals:
    void changed();

private:
    int chosen_ = 0;
    bool restoresChoice_ = true;
};

} // namespace vesk::roulette
