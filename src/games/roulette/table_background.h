#pragma once

#include "state/preferences.h"

#include <QQmlEngine>

namespace vesk::roulette {

/// The player's choice of cloth for the electronic roulettes.
class TableBackground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int chosen MEMBER chosen_ NOTIFY changed)

public:
    Q_INVOKABLE void BG_ImageChanged(int background) {
        chosen_ = background;
        Globals::BG_ImageChanged(background);
        emit changed();
    }

signals:
    void changed();

private:
    int chosen_ = Globals::BG_DataRetrive();
};

} // namespace vesk::roulette
