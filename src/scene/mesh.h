#pragma once

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <cstdint>
#include <span>
#include <vector>

class QQuick3DGeometry;

namespace vesk::scene {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
    /// Linear; read only by materials that enable vertex colours.
    QVector4D color{1, 1, 1, 1};
};

/// Triangles, counter-clockwise as seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a flat convex face with vertices of its own, so that its edges stay sharp.
    void addFace(std::initializer_list<QVector3D> corners);
    /// Joins the last `rows` x `columns` vertices, laid row by row, into a sheet. It faces the side from
    /// which the columns run to the right and the rows upwards.
    void joinGrid(int rows, int columns);
    void append(const Mesh& part, const QMatrix4x4& placing = {});
    /// Gives each vertex the mean normal of the triangles that share it.
    void smoothNormals();
    void upload(QQuick3DGeometry& geometry) const;
};

/// Turns a profile of (radius, height) points about the y axis. The outside is on the right of someone who
/// walks the profile: upwards for a vase, inwards for a floor. A point given twice makes a sharp edge. u runs
/// once around, and v from 0 to 1 along the profile.
Mesh lathe(std::span<const QVector2D> profile, int segments);
Mesh sphere(float radius, int segments);

} // namespace vesk::scene
