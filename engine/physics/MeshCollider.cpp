/*
 * Builds the Bullet shape for a mesh collider: a convex hull of its points, or a triangle mesh
 * when m_Convex is off. The world scale is multiplied into the points, so a new scale needs a new
 * shape. ShapeParameters gives the key that tells when to rebuild, and SetMesh changes that key
 * through a version number. Input with nothing usable yields an empty shape and a warning.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::MeshCollider)

namespace Engine {

namespace {
// Bullet's triangle mesh shape only points at its triangles; this one owns them.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles = std::make_unique<btTriangleMesh>();
};
// TriangleStore is the first base on purpose: bases are constructed in order and destroyed in
// reverse, so the triangles exist before the Bullet shape reads them and outlive it.
class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStore{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};
}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> points, std::vector<std::uint32_t> triangles) {
    m_Points = std::move(points);
    m_Triangles = std::move(triangles);
    // The key has no room for the points themselves, so this count stands for them. Writing
    // m_Points directly leaves the key as it was.
    ++m_meshVersion;
    FieldsChanged();
}

Collider::ShapeKey MeshCollider::ShapeParameters(const glm::vec3& worldScale) const {
    // Packs the version and the convex flag into one number: version 3 gives 7 when convex and 6
    // when not.
    return {worldScale.x, worldScale.y, worldScale.z,
            static_cast<float>(m_meshVersion * 2u + (m_Convex ? 1u : 0u))};
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& worldScale) const {
    if (m_Convex) {
        if (m_Points.empty()) {
            Log::Get().Warning("[Physics] MeshCollider on '" + ObjectName() + "' has no points; it collides with nothing.");
            return std::make_unique<btEmptyShape>();
        }
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off recomputing the bounds for each point; recalcLocalAabb does it once
        // below, after the margin is set.
        for (const glm::vec3& p : m_Points) hull->addPoint(ToBullet(p * worldScale), false);
        // Bullet pads a hull by its margin; keep the padding thin so the hull is where its points are.
        hull->setMargin(0.005f);
        hull->recalcLocalAabb();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    // Leftover indices that make no whole triangle are ignored: seven indices give two triangles.
    // Writing the test as i + 2 also keeps it from wrapping round on an empty list.
    for (std::size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const std::uint32_t a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
        if (a >= m_Points.size() || b >= m_Points.size() || c >= m_Points.size()) {
            Log::Get().Error("[Physics] MeshCollider on '" + ObjectName() + "': triangle " + std::to_string(i / 3) +
                             " names a point past the " + std::to_string(m_Points.size()) + " points; skipped.");
            continue;
        }
        mesh->addTriangle(ToBullet(m_Points[a] * worldScale), ToBullet(m_Points[b] * worldScale),
                          ToBullet(m_Points[c] * worldScale));
    }
    // Also reached when every triangle was skipped above.
    if (mesh->getNumTriangles() == 0) {
        Log::Get().Warning("[Physics] MeshCollider on '" + ObjectName() + "' has no triangles; it collides with nothing.");
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
}

}  // namespace Engine
