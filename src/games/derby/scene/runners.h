#pragma once

#include "games/derby/race/race.h"
#include "games/derby/scene/horse_model.h"

#include <QQuickItem>
#include <QtQuick3D/QQuick3DGeometry>

namespace vesk {

/// The ten horses as one mesh, which a software renderer draws much faster than ten skeletons.
/// It is an item so that it poses them only for frames that are drawn.
class Runners : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* race MEMBER race_ REQUIRED)
    Q_PROPERTY(QQuick3DGeometry* geometry READ geometry CONSTANT)
    /// Their reins, for the wire material.
    Q_PROPERTY(QQuick3DGeometry* wires READ wires CONSTANT)

public:
    QQuick3DGeometry* geometry() { return &geometry_; }
    QQuick3DGeometry* wires() { return &wires_; }

private:
    void componentComplete() override;
    void updatePolish() override;

    QObject* race_ = nullptr;
    std::vector<derby::HorseModel> horses_;
    scene::Mesh field_;
    scene::Mesh wireField_;
    QQuick3DGeometry geometry_;
    QQuick3DGeometry wires_;
};

} // namespace vesk
