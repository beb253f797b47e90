/*
 * Checks the mesh that an extrusion sweeps along a spline: its ring and index counts, the side its
 * triangles face, its coordinate space and its rebuilding. Two tests walk a table of
 * cross-sections, and each case builds a new world, puts a spline and an extrusion on one object,
 * sets the fields and then asks for the mesh. Mesh() and MeshRevision() notice changed settings on
 * their own, so no test calls a rebuild.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/object/SceneObject.h"
#include "engine/spline/SplineExtrusion.h"
#include "engine/spline/SplineTestShapes.h"

namespace {

using namespace Engine;
using namespace SplineShapes;
using Shape = SplineExtrusion::Shape;

// The tube's 12 faces use 13 vertices because the ring's last vertex closes the seam beside the
// first; the slab has 2 vertices for each of its 4 faces. The tube's counts rest on the
// component's default m_Sides, which the table tests leave alone.
struct ExtrusionCase {
    const char* name;
    Shape shape;
    float thickness;
    std::size_t perRing;     // vertices in one cross-section
    std::size_t facesAcross;  // quads between two cross-sections
};
const ExtrusionCase kShapes[] = {
    {"flat road", Shape::Road, 0.0f, 2, 1},
    {"road slab", Shape::Road, 0.5f, 8, 4},
    {"tube", Shape::Cylinder, 0.0f, 13, 12},
};

// The extrusion goes on the spline's own object and needs no pointer to it. Width, offset, ring
// spacing and clip keep their defaults until a test sets them.
SplineExtrusion& MakeExtrusion(Spline& spline, Shape shape, float thickness) {
    auto& extrusion = spline.GetSceneObject().AddComponent<SplineExtrusion>();
    extrusion.m_Shape = shape;
    extrusion.m_Thickness = thickness;
    return extrusion;
}

TEST(SplineExtrusion, MakesOneCrossSectionPerSpacingBetweenTheClipEnds) {
    struct Clip {
        float start, end;
        std::size_t rings;
        float firstZ, lastZ;
    };
    // Rings stand 1 unit apart on a 10-long road: 0.25..0.75 spans 2.5 to 7.5, so 5 gaps and 6
    // rings. A clip of 0.3 units is shorter than one gap and still gets a ring at both ends.
    const Clip clips[] = {{0.0f, 1.0f, 11, 0.0f, 10.0f}, {0.25f, 0.75f, 6, 2.5f, 7.5f}, {0.0f, 0.03f, 2, 0.0f, 0.3f}};
    for (const ExtrusionCase& shape : kShapes) {
        for (const Clip& clip : clips) {
            SCOPED_TRACE(testing::Message() << shape.name << " clipped " << clip.start << ".." << clip.end);
            Testing::TestWorld world;
            Spline& spline = MakeSpline(world, "road", {{0, 0, 0}, {0, 0, 10}});
            SplineExtrusion& extrusion = MakeExtrusion(spline, shape.shape, shape.thickness);
            extrusion.m_ClipStart = clip.start;
            extrusion.m_ClipEnd = clip.end;
            const ExtrudedMesh& mesh = extrusion.Mesh();
            ASSERT_EQ(mesh.positions.size(), shape.perRing * clip.rings);
            EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
            EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
            // Each quad is two triangles, 6 indices: the whole slab has 10 gaps of 4 quads, 240
            // indices.
            EXPECT_EQ(mesh.indices.size(), (clip.rings - 1) * shape.facesAcross * 6);
            for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
            EXPECT_NEAR(mesh.positions.front().z, clip.firstZ, 1e-4f);
            EXPECT_NEAR(mesh.positions.back().z, clip.lastZ, 1e-4f);
            // The y of the uv is the distance along the spline from its start, not from the clip
            // start.
            EXPECT_NEAR(mesh.uvs.back().y, clip.lastZ, 1e-4f);
        }
    }
}

TEST(SplineExtrusion, AnimatedClipRebuildsAndAnEmptyRangeGivesNoMesh) {
    Testing::TestWorld world;
    Spline& spline = MakeSpline(world, "bonus road", {{0, 0, 0}, {0, 0, 10}});
    SplineExtrusion& extrusion = MakeExtrusion(spline, Shape::Road, 0.0f);
    extrusion.m_ClipStart = 0.5f;
    extrusion.m_ClipEnd = 0.5f;
    EXPECT_TRUE(extrusion.Mesh().positions.empty());
    EXPECT_TRUE(extrusion.Mesh().indices.empty());
    const std::uint64_t empty = extrusion.MeshRevision();
    EXPECT_EQ(extrusion.MeshRevision(), empty) << "rebuilt with nothing changed";

    extrusion.m_ClipStart = 0.0f;
    extrusion.m_ClipEnd = 1.0f;
    // The revision is asked for before the mesh, so this call itself has to notice the new clip.
    EXPECT_NE(extrusion.MeshRevision(), empty);
    EXPECT_EQ(extrusion.Mesh().positions.size(), 22u);

    const std::uint64_t full = extrusion.MeshRevision();
    spline.m_Points.back() = {0, 0, 20};  // the spline changes under the mesh
    EXPECT_NE(extrusion.MeshRevision(), full);
    EXPECT_NEAR(extrusion.Mesh().positions.back().z, 20.0f, 1e-4f);
}

TEST(SplineExtrusion, TrianglesFaceTheWayTheirNormalsPointAndTheSectionSitsWhereAsked) {
    for (const ExtrusionCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Testing::TestWorld world;
        Spline& spline = MakeSpline(world, "road", BezierCircle(20.0f), SplineType::Bezier, true);
        SplineExtrusion& extrusion = MakeExtrusion(spline, shape.shape, shape.thickness);
        extrusion.m_Width = 6.0f;
        extrusion.m_Radius = 0.5f;
        extrusion.m_Offset = {4.0f, 1.0f};
        const ExtrudedMesh& mesh = extrusion.Mesh();
        ASSERT_FALSE(mesh.indices.empty());
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                            c = mesh.positions[mesh.indices[i + 2]];
            // The cross product points to the side from which the triangle runs counter-clockwise;
            // a positive dot product with all three corner normals means winding and normals
            // agree.
            const glm::vec3 facing = glm::cross(b - a, c - a);
            for (std::size_t k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(facing, mesh.normals[mesh.indices[i + k]]), 0.0f) << "triangle " << i / 3;
        }
        // Every vertex keeps to its section: around (offset) from the spline, in its frame.
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            // uv.y gives back the distance of the vertex's ring, which lets the test find its
            // frame without knowing the ring spacing.
            const SplinePoint place = spline.EvaluateAtDistance(mesh.uvs[v].y);
            const glm::vec3 centre = place.position + place.right * 4.0f + place.up * 1.0f;
            const glm::vec3 away = mesh.positions[v] - centre;
            EXPECT_NEAR(glm::dot(away, place.forward), 0.0f, 1e-3f);
            if (shape.shape == Shape::Cylinder) {
                ASSERT_NEAR(glm::length(away), 0.5f, 1e-3f);
            } else {
                ASSERT_LE(std::abs(glm::dot(away, place.right)), 3.0f + 1e-3f);
                // The top of the section lies at the offset height and any thickness hangs below
                // it, so up is bounded on one side only.
                ASSERT_LE(glm::dot(away, place.up), 1e-3f);
            }
        }
    }
}

TEST(SplineExtrusion, MeshIsInTheLocalSpaceOfItsObject) {
    Testing::TestWorld world;
    Spline& still = MakeSpline(world, "still", {{0, 0, 0}, {3, 0, 5}, {0, 0, 10}});
    Spline& moved = MakeSpline(world, "moved", still.m_Points);
    // Only this object moves; the other stays at the origin, where local and world space agree,
    // and so serves as the reference.
    moved.GetTransform().SetLocalPosition({100, 5, 0});
    moved.GetTransform().SetLocalEulerAngles({0, 90, 0});
    const ExtrudedMesh& a = MakeExtrusion(still, Shape::Road, 0.5f).Mesh();
    const ExtrudedMesh& b = MakeExtrusion(moved, Shape::Road, 0.5f).Mesh();
    ASSERT_EQ(a.positions.size(), b.positions.size());
    for (std::size_t v = 0; v < a.positions.size(); ++v) {
        ASSERT_TRUE(glm::all(glm::epsilonEqual(a.positions[v], b.positions[v], 1e-3f))) << v;
        ASSERT_TRUE(glm::all(glm::epsilonEqual(a.normals[v], b.normals[v], 1e-4f))) << v;
    }
}

TEST(SplineExtrusion, BadSettingsAreLoggedWithTheObjectName) {
    Testing::TestWorld world;
    auto& lonely = world.Create("lonely").AddComponent<SplineExtrusion>();
    EXPECT_TRUE(lonely.Mesh().positions.empty());
    EXPECT_TRUE(world.Logged("SplineExtrusion on 'lonely': no spline"));

    Spline& spline = MakeSpline(world, "rail", {{0, 0, 0}, {0, 0, 10}});
    SplineExtrusion& rail = MakeExtrusion(spline, Shape::Cylinder, 0.0f);
    rail.m_Sides = 2;
    EXPECT_TRUE(rail.Mesh().positions.empty());
    EXPECT_TRUE(world.Logged("SplineExtrusion on 'rail': m_Sides must be at least 3; it is 2"));
}

}  // namespace
