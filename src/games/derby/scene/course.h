#pragma once

#include <QQmlEngine>
#include <QtQuick3D/QQuick3DGeometry>

namespace vesk {

/// A part of the racecourse, in its place: "ground", "sky", "trees", "crowd", "buildings", "rails", "line",
/// "gates" or "leaves".
class CoursePart : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ WRITE setName)
    /// By how many degrees the leaves of the gates stand open.
    Q_PROPERTY(double opening MEMBER opening_ WRITE setOpening)

public:
    void setName(const QString& name);
    void setOpening(double opening);

private:
    void build();

    QString name_;
    double opening_ = 0;
};

} // namespace vesk
