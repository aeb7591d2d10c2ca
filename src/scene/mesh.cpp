/*
 * Builds indexed triangle meshes in memory and hands them to Qt Quick 3D. Builders push their
 * vertices first and then indices counted from the first new vertex, so a mesh can already hold
 * other parts. The lathe lays its vertices row by row and leaves the triangles to joinGrid, and
 * the sphere is a lathe of a half circle. Upload copies the finished arrays into a geometry.
 */
#include "scene/mesh.h"

#include <QQuick3DGeometry>

#include <cmath>
#include <numbers>

namespace vesk::scene {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The QByteArray constructor copies the bytes, so the mesh may change or go away after an upload.
template <typename T>
QByteArray bytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

} // namespace

// Needs at least three corners, since the first three give the normal of the whole face.
void Mesh::addFace(std::initializer_list<QVector3D> corners) {
    const QVector3D* corner = corners.begin();
    const QVector3D normal = QVector3D::normal(corner[0], corner[1], corner[2]);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const QVector3D& position : corners)
        vertices.push_back({.position = position, .normal = normal});
    // Fans out from the first corner, which fills the outline only when it is convex. Four corners
    // on an empty mesh give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t next = first + 2; next < vertices.size(); ++next)
        indices.insert(indices.end(), {first, next - 1, next});
}

void Mesh::joinGrid(int rows, int columns) {
    // The grid's vertices must be the last ones pushed, as they are found by counting back from
    // the end.
    const auto first = static_cast<std::uint32_t>(vertices.size() - rows * columns);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // In a grid of 2 rows and 3 columns that starts at vertex 0, row 0 and column 1 give
            // low 1 and high 4, so the triangles are 1, 2, 5 and 1, 5, 4.
            const std::uint32_t low = first + row * columns + column;
            const std::uint32_t high = low + columns;
            indices.insert(indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
}

void Mesh::append(const Mesh& part, const QMatrix4x4& placing) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the placing scales
    // the axes unevenly. It can change their length, hence the normalizing below.
    const QMatrix4x4 turning = placing.inverted().transposed();
    for (Vertex vertex : part.vertices) {
        vertex.position = placing.map(vertex.position);
        vertex.normal = turning.mapVector(vertex.normal).normalized();
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices)
        indices.push_back(first + index);
}

void Mesh::smoothNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left unnormalized, the cross product is twice the triangle's area long, so large
        // triangles weigh more in the mean. Only corners with the same index are merged: two
        // vertices at one position keep separate normals.
        const QVector3D weighted = QVector3D::crossProduct(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += weighted;
    }
    for (Vertex& vertex : vertices)
        vertex.normal.normalize();
}

void Mesh::upload(QQuick3DGeometry& geometry) const {
    // Starting from a real vertex keeps the origin out of the bounds unless the mesh reaches it.
    QVector3D low = vertices.empty() ? QVector3D() : vertices.front().position;
    QVector3D high = low;
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }

    using Attribute = QQuick3DGeometry::Attribute;
    // Drops the attributes of an earlier upload, to which the ones below would otherwise be added.
    // The stride and offsets follow Vertex, so a new field there needs an attribute here to reach
    // a material.
    geometry.clear();
    geometry.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    geometry.setStride(sizeof(Vertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.setVertexData(bytesOf(vertices));
    geometry.setIndexData(bytesOf(indices));
    geometry.setBounds(low, high);
    geometry.update();
}

Mesh lathe(std::span<const QVector2D> profile, int segments) {
    // The distance walked up to each point, which becomes v. The points (0, 0), (3, 0), (3, 4)
    // give 0, 3, 7 and so v 0, 3/7, 1. The profile needs some length, as v is divided by the
    // total.
    std::vector<float> walked{0};
    for (size_t i = 1; i < profile.size(); ++i)
        walked.push_back(walked.back() + profile[i].distanceToPoint(profile[i - 1]));

    Mesh mesh;
    for (size_t i = 0; i < profile.size(); ++i) {
        const QVector2D point = profile[i];
        // Sums the directions into and out of the point. At either end, and between two equal
        // points, one of them is zero, so each copy of a doubled point takes the normal of its own
        // side.
        const QVector2D along = (point - profile[i == 0 ? i : i - 1]).normalized() +
                                (profile[std::min(i + 1, profile.size() - 1)] - point).normalized();
        // A quarter turn to the right: walking up, (0, 1), gives (1, 0), away from the axis.
        const QVector2D out = QVector2D(along.y(), -along.x()).normalized();
        // The last column lies on the first but has u 1 instead of 0; sharing one would run the
        // texture backwards across the last strip.
        for (int step = 0; step <= segments; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(segments);
            const float x = std::sin(2 * pi * u);
            const float z = std::cos(2 * pi * u);
            mesh.vertices.push_back({.position = {point.x() * x, point.y(), point.x() * z},
                                     .normal = {out.x() * x, out.y(), out.x() * z},
                                     .uv = {u, walked[i] / walked.back()}});
        }
    }
    mesh.joinGrid(static_cast<int>(profile.size()), segments + 1);
    return mesh;
}

// Needs at least 2 segments, because half of them, rounded down, become the bands from pole to
// pole.
Mesh sphere(float radius, int segments) {
    std::vector<QVector2D> profile;
    const int rings = segments / 2;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = pi * static_cast<float>(ring) / static_cast<float>(rings);
        // Runs from the bottom pole to the top, which puts the outside on the right as the lathe
        // expects.
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return lathe(profile, segments);
}

} // namespace vesk::scene
