/*
 * Builds each primitive mesh and checks it against a table of expected bounds, along with matching
 * array sizes, unit normals and outward-facing triangles. The table feeds one parameterised test,
 * which runs once per row. A separate test confirms that the kinds which are not primitives give
 * an empty mesh.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"

namespace {

using Engine::MeshKind;
using Engine::PrimitiveMesh;

struct PrimitiveCase {
    MeshKind kind;
    const char* name;
    glm::vec3 min, max;  // the bounds content is authored against
};

const PrimitiveCase kPrimitiveCases[] = {
    {MeshKind::Box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {MeshKind::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {MeshKind::Plane, "plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
};

class PrimitiveMeshTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasTheAuthoredSizeAndFacesOutward) {
    const PrimitiveCase& c = GetParam();
    const Engine::MeshData mesh = PrimitiveMesh::Build(c.kind);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());

    // Starts inside out, so the first vertex replaces both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        low = glm::min(low, mesh.positions[i]);
        high = glm::max(high, mesh.positions[i]);
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], c.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], c.max[axis], 1e-4f) << "axis " << axis;
    }

    // Every shape is convex around the origin (the plane lies on it facing up), so each
    // triangle faces away from the origin; a backwards one would vanish under face culling.
    int backwards = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Guards the position lookups below against an index past the end.
        ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}), mesh.positions.size());
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c2 = mesh.positions[mesh.indices[i + 2]];
        // Follows the winding: for a = (0,0,0), b = (0,0,1), c2 = (1,0,0) the result is (0,1,0),
        // which faces up.
        const glm::vec3 facing = glm::cross(b - a, c2 - a);
        // The length is twice the triangle's area. Near zero it has no useful direction, and the
        // test below would count it as backwards.
        if (glm::length(facing) < 1e-7f) continue;  // the poles' collapsed triangles
        // The plane's centroids lie at y = 0, at right angles to its normal, so their dot product
        // would be 0 and fail; straight up is used instead.
        const glm::vec3 away = c.kind == MeshKind::Plane ? glm::vec3(0, 1, 0) : (a + b + c2) / 3.0f;
        if (glm::dot(facing, away) <= 0.0f) ++backwards;
    }
    EXPECT_EQ(backwards, 0);
}

// The row's name becomes the test's suffix, as in .../box, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PrimitiveMeshTest, testing::ValuesIn(kPrimitiveCases),
                         [](const testing::TestParamInfo<PrimitiveCase>& kind) { return std::string(kind.param.name); });

TEST(PrimitiveMeshBuild, NoneAndNamedMeshesAreNotPrimitives) {
    EXPECT_TRUE(PrimitiveMesh::Build(MeshKind::None).indices.empty());
    EXPECT_TRUE(PrimitiveMesh::Build(MeshKind::Named).indices.empty());
}

}  // namespace
