/*
 * Generates the vertices and triangles of the built-in shapes from formulas. Build picks a shape
 * by its kind, and each shape function fills a fresh MeshData through Builder. A Builder only
 * refers to the mesh, so a second one made inside a Grid callback appends to the same arrays.
 * Vertices have to be added before the triangles that index them, because Triangle reads their
 * positions and normals to settle the winding. Where faces meet at a hard edge, positions are
 * repeated with different normals.
 */
#include "engine/render/PrimitiveMesh.h"

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

class Builder {
public:
    explicit Builder(MeshData& mesh) : m_mesh(mesh) {}

    std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        m_mesh.positions.push_back(position);
        m_mesh.normals.push_back(normal);
        m_mesh.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m_mesh.positions.size() - 1);
    }

    // Winds the triangle so that it faces the way its vertex normals point.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = m_mesh.positions;
        const glm::vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
        // A triangle without area has a zero cross product, so it fails this test and keeps its
        // order.
        if (glm::dot(facing, m_mesh.normals[a] + m_mesh.normals[b] + m_mesh.normals[c]) < 0.0f) std::swap(b, c);
        m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
    }

    // The corners must follow the outline in either direction: both triangles share the diagonal
    // a-c, and a crossed order would make them overlap.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Rows of `columns + 1` vertices, made by `vertex(row, column)`, joined into quads.
    template <class MakeVertex>
    void Grid(int rows, int columns, MakeVertex&& vertex) {
        // Taken before the callback runs, so a grid can be added to a mesh that already has
        // vertices. The callback must add exactly one vertex per call, or the indices computed
        // below point at the wrong ones.
        const auto first = static_cast<std::uint32_t>(m_mesh.positions.size());
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column) vertex(row, column);
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row)
            for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
                // With 2 columns the stride is 3, so in an empty mesh the cell at row 1, column 0
                // has a = 3 and joins vertices 3, 4, 7 and 6.
                const std::uint32_t a = first + row * stride + column;
                Quad(a, a + 1, a + stride + 1, a + stride);
            }
    }

private:
    MeshData& m_mesh;
};

constexpr float kTau = glm::two_pi<float>();

// A unit direction in the XZ plane: angle 0 is +X and a quarter turn is +Z.
glm::vec3 Around(float angle) { return {glm::cos(angle), 0.0f, glm::sin(angle)}; }

}  // namespace

MeshData PrimitiveMesh::Build(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box: return Box();
    case MeshKind::Sphere: return Sphere();
    case MeshKind::Capsule: return Capsule();
    case MeshKind::Cylinder: return Cylinder();
    case MeshKind::Plane: return Plane();
    case MeshKind::None:
    case MeshKind::Named: break;
    }
    return {};
}

MeshData PrimitiveMesh::Box() {
    MeshData mesh;
    Builder builder(mesh);
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& normal : axes) {
        // The top and bottom faces need another up vector, since the cross product of Y with a
        // normal along Y would be zero and the face would collapse.
        const glm::vec3 up = glm::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 across = glm::cross(up, normal);
        const glm::vec3 centre = normal * 0.5f;
        // Four vertices per face, 24 in all, because a corner shared by three faces needs three
        // different normals.
        const auto a = builder.Vertex(centre - across * 0.5f - up * 0.5f, normal, {0, 0});
        const auto b = builder.Vertex(centre + across * 0.5f - up * 0.5f, normal, {1, 0});
        const auto c = builder.Vertex(centre + across * 0.5f + up * 0.5f, normal, {1, 1});
        const auto d = builder.Vertex(centre - across * 0.5f + up * 0.5f, normal, {0, 1});
        builder.Quad(a, b, c, d);
    }
    return mesh;
}

MeshData PrimitiveMesh::Sphere(int segments, int rings) {
    MeshData mesh;
    Builder(mesh).Grid(rings, segments, [&](int ring, int segment) {
        // Runs from -90 degrees at ring 0 to +90 at the last ring; with 16 rings, ring 8 is the
        // equator. All vertices of a pole ring practically coincide, so one triangle of each quad
        // touching a pole has next to no area.
        const float latitude = glm::pi<float>() * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
        // The last segment lands on the first one again after a full turn. The repeated column
        // lets u reach 1 at the seam instead of running back to 0.
        const float longitude = kTau * static_cast<float>(segment) / static_cast<float>(segments);
        const glm::vec3 normal = Around(longitude) * glm::cos(latitude) + glm::vec3(0, glm::sin(latitude), 0);
        Builder(mesh).Vertex(normal * 0.5f, normal,
                             {static_cast<float>(segment) / static_cast<float>(segments),
                              static_cast<float>(ring) / static_cast<float>(rings)});
    });
    return mesh;
}

MeshData PrimitiveMesh::Capsule(int segments, int ringsPerCap) {
    // A sphere cut at its equator, the halves pushed apart by the straight part's height of 1;
    // the two equator rings bound the straight part.
    MeshData mesh;
    // One row of quads more than the two caps need: the extra one is the straight wall between the
    // equators.
    const int rows = 2 * ringsPerCap + 1;
    Builder(mesh).Grid(rows, segments, [&](int row, int segment) {
        const bool upper = row > ringsPerCap;
        // Both equator rows map to the same ring. With 8 rings per cap, row 8 is ring 8 at y =
        // -0.5 and row 9 is ring 8 again at y = 0.5, both at latitude 0 with horizontal normals.
        const int ring = upper ? row - 1 : row;
        const float latitude = glm::half_pi<float>() * (static_cast<float>(ring) / static_cast<float>(ringsPerCap) - 1.0f);
        const float longitude = kTau * static_cast<float>(segment) / static_cast<float>(segments);
        const glm::vec3 normal = Around(longitude) * glm::cos(latitude) + glm::vec3(0, glm::sin(latitude), 0);
        const glm::vec3 position = normal * 0.5f + glm::vec3(0, upper ? 0.5f : -0.5f, 0);
        // v follows the height from -1 to 1, so the wall, between y = -0.5 and 0.5, takes v from
        // 0.25 to 0.75.
        Builder(mesh).Vertex(position, normal,
                             {static_cast<float>(segment) / static_cast<float>(segments), (position.y + 1.0f) * 0.5f});
    });
    return mesh;
}

MeshData PrimitiveMesh::Cylinder(int segments) {
    MeshData mesh;
    Builder builder(mesh);
    builder.Grid(1, segments, [&](int row, int segment) {
        const float longitude = kTau * static_cast<float>(segment) / static_cast<float>(segments);
        const glm::vec3 normal = Around(longitude);
        builder.Vertex(normal * 0.5f + glm::vec3(0, row == 0 ? -1.0f : 1.0f, 0), normal,
                       {static_cast<float>(segment) / static_cast<float>(segments), static_cast<float>(row)});
    });
    // The caps get vertices of their own, as their normals point along Y while the wall's point
    // outwards.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0, side, 0);
        const auto centre = builder.Vertex(normal, normal, {0.5f, 0.5f});
        // Read after the centre is added, so it is the index of the first rim vertex. The rim has
        // no repeated seam vertex; the modulo below joins the last segment to the first, 23 to 0
        // with 24 segments.
        const auto rim = static_cast<std::uint32_t>(mesh.positions.size());
        for (int segment = 0; segment < segments; ++segment) {
            const glm::vec3 out = Around(kTau * static_cast<float>(segment) / static_cast<float>(segments));
            builder.Vertex(out * 0.5f + normal, normal, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
        }
        for (int segment = 0; segment < segments; ++segment)
            builder.Triangle(centre, rim + static_cast<std::uint32_t>(segment),
                             rim + static_cast<std::uint32_t>((segment + 1) % segments));
    }
    return mesh;
}

MeshData PrimitiveMesh::Plane() {
    MeshData mesh;
    constexpr int kCells = 10;
    // 11 x 11 vertices make 100 cells of side 1. Column 10 of row 0 has uv (1, 0) and lies at (5,
    // 0, -5).
    Builder(mesh).Grid(kCells, kCells, [&](int row, int column) {
        const glm::vec2 uv(static_cast<float>(column) / kCells, static_cast<float>(row) / kCells);
        // u runs along +X and v along +Z, so a tiled texture reads the same way as the world.
        Builder(mesh).Vertex({(uv.x - 0.5f) * 10.0f, 0.0f, (uv.y - 0.5f) * 10.0f}, {0, 1, 0}, uv);
    });
    return mesh;
}

MeshData PrimitiveMesh::Quad() {
    MeshData mesh;
    Builder builder(mesh);
    const glm::vec3 normal(0, 0, -1);
    const auto a = builder.Vertex({-0.5f, -0.5f, 0}, normal, {0, 0});
    const auto b = builder.Vertex({0.5f, -0.5f, 0}, normal, {1, 0});
    const auto c = builder.Vertex({0.5f, 0.5f, 0}, normal, {1, 1});
    const auto d = builder.Vertex({-0.5f, 0.5f, 0}, normal, {0, 1});
    // Listed in this order the corners face +Z, against their normals, so Triangle swaps both
    // halves: the indices become a, c, b and a, d, c.
    builder.Quad(a, b, c, d);
    return mesh;
}

}  // namespace Engine
