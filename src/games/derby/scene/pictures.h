#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QVector2D>
#include <QVector4D>
#include <QtQuick3D/QQuick3DTextureData>

namespace vesk {

/// A painted texture of the racecourse: "turf", "sky", "crowd", "tree" or "signs".
class CoursePicture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ WRITE setName)

public:
    void setName(const QString& name);

private:
    QString name_;
};

namespace derby {

/// A vertex colour for the course's material, which takes the fourth component as gloss.
inline QVector4D paint(const QColor& color, float gloss = 0) {
    return {color.redF(), color.greenF(), color.blueF(), gloss};
}

/// The signs picture is four cells by four: the horses' numbers, two white cells and a row for the banner.
namespace signs {

inline constexpr int banner = 12;

/// `right` and `up` run from 0 to 1 across the cell.
constexpr QVector2D at(int cell, float right, float up) {
    const int column = cell % 4, row = cell / 4;
    return {(column + 0.03F + 0.94F * right) / 4, (row + 0.97F - 0.94F * up) / 4};
}
inline constexpr QVector2D blank = at(10, 1, 0.5F);

} // namespace signs
} // namespace derby
} // namespace vesk
