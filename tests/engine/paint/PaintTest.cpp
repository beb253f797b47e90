/*
 * Checks how spheres paint the cells of a surface and how the painted share is counted. A
 * PaintableSurface is sized and rebuilt into cells, a PaintSphere adds its opacity to the cells it
 * reaches, and a CoverageCounter turns the result into a percentage. Most tests paint by calling
 * the brush directly; one lets physics steps do it. In the tests that set a surface's size or
 * resolution, Rebuild follows before anything is painted, so the cells match those fields.
 * Expected values come from plain geometry, with tolerances for the width of a cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/paint/CoverageCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableSurface.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Builds the usual pieces in one world per test. The brush comes back disabled, so frames that a
// test runs do not add strokes, while direct calls to PaintOn still work.
class PaintTest : public ::testing::Test {
public:
    Testing::TestWorld world;

    // A 10 x 10 plane of 100 x 100 cells at the origin.
    PaintableSurface& Plane(const std::string& name = "plane") {
        SceneObject& object = world.Create(name);
        PaintableSurface& surface = object.AddComponent<PaintableSurface>();
        surface.m_Size = {10, 0, 10};
        surface.m_Resolution = 100;
        surface.Rebuild();
        return surface;
    }
    PaintSphere& Brush(glm::vec3 position, float radius, float opacity = 1.0f) {
        SceneObject& object = world.Create("brush");
        object.GetTransform().SetPosition(position);
        PaintSphere& brush = object.AddComponent<PaintSphere>();
        brush.m_Radius = radius;
        brush.m_Opacity = opacity;
        brush.SetEnabled(false);  // painted by hand unless a test lets it run
        return brush;
    }
    CoverageCounter& Counter(PaintableSurface& surface) {
        CoverageCounter& counter = surface.GetSceneObject().AddComponent<CoverageCounter>();
        // Percentage rounds to this many places, and three keep the rounding error below the
        // tolerances used with this counter.
        counter.m_DecimalPlaces = 3;
        return counter;
    }
};

TEST(Paint, ASpherePaintsTheShareOfThePlaneItCovers) {
    struct Case {
        const char* name;
        glm::vec3 centre;
        float radius;
        float percent;
        float tolerance;
    };
    // The plane has 100 square units, so an area in units is also a percentage. A radius of 1000
    // makes the sphere's edge almost straight across the plane, 0.0125 off at z = 5. Radius 8
    // passes the corners, which lie about 7.07 from the centre. At height 0.6 the cut has a
    // squared radius of 1 - 0.36 = 0.64.
    const Case cases[] = {
        {"covering the left half", {-1000, 0, 0}, 1000, 50, 0.1f},
        {"covering it all", {0, 0, 0}, 8, 100, 0},
        // Small discs are drawn with 0.1-wide cells, a few percent off their area.
        {"a disc in the middle", {0, 0, 0}, 1, std::numbers::pi_v<float>, 0.1f},
        {"a sphere cut by the plane off-centre in height", {0, 0.6f, 0}, 1, 0.64f * std::numbers::pi_v<float>, 0.1f},
        {"beside the plane", {20, 0, 0}, 5, 0, 0},
        {"above the plane", {0, 2, 0}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        PaintableSurface& surface = world.Create("plane").AddComponent<PaintableSurface>();
        surface.m_Size = {10, 0, 10};
        surface.m_Resolution = 100;
        surface.Rebuild();
        CoverageCounter& counter = surface.GetSceneObject().AddComponent<CoverageCounter>();
        counter.m_DecimalPlaces = 3;
        PaintSphere& brush = world.Create("brush").AddComponent<PaintSphere>();
        brush.GetTransform().SetPosition(c.centre);
        brush.m_Radius = c.radius;
        // Paint is given no surface: it has to find the plane in the world itself, unlike PaintOn.
        brush.Paint();
        EXPECT_NEAR(counter.Percentage(), c.percent, c.tolerance);
    }
}

TEST(Paint, OpacityAccumulatesAndSaturatesAtOne) {
    struct Case {
        float opacity;
        int strokes;
        float percent;
    };
    // Strokes add up and stop at 1: four of 0.25 give 100, where blending over what is there would
    // give 1 - 0.75^4, about 68. Four of 0.3 add to 1.2 and still read 100. With 0.035, cells
    // stored in steps of 1/255 would drift to 90/255 = 35.29, outside the tolerance.
    const Case cases[] = {{0.25f, 1, 25}, {0.25f, 4, 100}, {0.3f, 3, 90}, {0.3f, 4, 100}, {0.035f, 10, 35}, {0, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opacity << " x " << c.strokes);
        Testing::TestWorld world;
        PaintableSurface& surface = world.Create("plane").AddComponent<PaintableSurface>();
        CoverageCounter& counter = surface.GetSceneObject().AddComponent<CoverageCounter>();
        PaintSphere& brush = world.Create("brush").AddComponent<PaintSphere>();
        brush.m_Radius = 5;
        brush.m_Opacity = c.opacity;
        for (int i = 0; i < c.strokes; ++i) brush.Paint();
        EXPECT_NEAR(counter.Percentage(), c.percent, 0.01f);
    }
}

TEST_F(PaintTest, TheBrushFollowsTheTransformsOfBothSphereAndSurface) {
    PaintableSurface& surface = Plane();
    // The plane stands upright facing -Z, moved to x = 100.
    surface.GetTransform().SetPosition({100, 0, 0});
    surface.GetTransform().SetEulerAngles({90, 0, 0});
    CoverageCounter& counter = Counter(surface);

    PaintSphere& brush = Brush({100, 0, 0}, 1);
    brush.GetTransform().SetLocalScale({2, 1, 1});  // an ellipsoid twice as wide
    // The ellipsoid cuts the plane in an ellipse with half axes 2 and 1, an area of 2 pi out of
    // 100 square units, so about 6.28 percent.
    brush.PaintOn(surface);
    EXPECT_NEAR(counter.Percentage(), 2 * std::numbers::pi_v<float>, 0.05f);

    surface.Clear();
    EXPECT_FLOAT_EQ(counter.Percentage(), 0);
    // The upright plane lies at z = 0 and the brush now spans z = 2 to 4, so it reaches no cell.
    brush.GetTransform().SetPosition({100, 0, 3});  // in front of the plane: misses it
    EXPECT_EQ(brush.PaintOn(surface), 0u);
}

TEST_F(PaintTest, BoxSurfacesCountEveryFaceByArea) {
    SceneObject& object = world.Create("box");
    PaintableSurface& box = object.AddComponent<PaintableSurface>();
    box.m_Shape = PaintShape::Box;
    box.m_Size = {2, 1, 1};  // faces: two of 1 x 1, four of 2 x 1, 10 square units in all
    // The resolution runs along the longest side: 2 units in 20 cells makes them 0.1 wide, so a 1
    // x 1 face has 100 cells and a 2 x 1 face 200.
    box.m_Resolution = 20;
    box.Rebuild();
    EXPECT_EQ(box.CellCount(), 2u * 100 + 4u * 200);
    CoverageCounter& counter = Counter(box);

    Brush({1000, 0, 0}, 1000).PaintOn(box);  // everything at x > 0: one end face, half of each side
    EXPECT_NEAR(counter.Percentage(), (1.0f + 4 * 1.0f) / 10.0f * 100.0f, 0.01f);
}

TEST_F(PaintTest, BrushesPaintEachPhysicsStepOnlyEnabledSurfaces) {
    PaintableSurface& on = Plane("on");
    PaintableSurface& off = Plane("off");
    PaintableSurface& hidden = Plane("hidden");
    off.SetEnabled(false);
    hidden.GetSceneObject().SetActive(false);
    // All three planes lie at the origin within reach of the brush, so only their enabled and
    // active states can tell them apart.
    PaintSphere& brush = Brush({0, 0, 0}, 8, 0.1f);
    brush.SetEnabled(true);

    world.Frames(3);  // one physics step a frame
    // Coverage is a fraction, not a percentage: three steps of 0.1 make 0.3.
    EXPECT_NEAR(on.Coverage(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(off.Coverage(), 0);
    EXPECT_FLOAT_EQ(hidden.Coverage(), 0);

    // An inactive brush adds nothing more, and the paint already there stays.
    brush.GetSceneObject().SetActive(false);
    world.Frames(3);
    EXPECT_NEAR(on.Coverage(), 0.3f, 1e-5f);
}

TEST_F(PaintTest, CounterWeighsSurfacesByCellsAndCanInvertAndRound) {
    SceneObject& weapon = world.Create("weapon");
    PaintableSurface& big = weapon.AddComponent<PaintableSurface>();
    big.m_Size = {3, 0, 1};
    big.m_Resolution = 3;  // 3 cells
    big.Rebuild();
    SceneObject& part = world.Create("part", &weapon.GetTransform());
    part.GetTransform().SetLocalPosition({50, 0, 0});
    PaintableSurface& small = part.AddComponent<PaintableSurface>();
    small.m_Resolution = 1;  // 1 cell
    small.Rebuild();
    part.SetActive(false);  // still counted

    CoverageCounter& counter = weapon.AddComponent<CoverageCounter>();
    // The small surface is fully painted, 1 cell of 4 in all, hence 25 percent; averaging the two
    // surfaces would give 50. The counter has no list yet and finds the child's surface by itself.
    Brush({50, 0, 0}, 1).PaintOn(small);
    EXPECT_FLOAT_EQ(counter.Percentage(), 25.0f);
    counter.m_Inverted = true;
    EXPECT_FLOAT_EQ(counter.Percentage(), 75.0f);

    counter.m_Inverted = false;
    // An explicit list replaces that search, so the painted small surface no longer counts.
    counter.m_Surfaces = {big};
    // The cells are centred at x = -1, 0 and 1, and the brush reaches from -1.6 to -0.4, so it
    // takes only the first: 33.33 rounds to 33.3, then to 33.
    Brush({-1, 0, 0}, 0.6f).PaintOn(big);  // one cell of three
    counter.m_DecimalPlaces = 1;
    EXPECT_FLOAT_EQ(counter.Percentage(), 33.3f);
    counter.m_DecimalPlaces = 0;
    EXPECT_FLOAT_EQ(counter.Percentage(), 33.0f);

    world.World().Destroy(weapon);
    world.Frames(1);
    CoverageCounter& orphan = world.Create("orphan").AddComponent<CoverageCounter>();
    orphan.m_Surfaces = {Handle<PaintableSurface>(nullptr)};
    // With no cells to count the share would be 0 / 0, so the result has to be a plain 0 and not
    // NaN.
    EXPECT_FLOAT_EQ(orphan.Percentage(), 0.0f) << "a destroyed surface counts as nothing";
}

TEST_F(PaintTest, DegenerateBrushesAndSurfacesPaintNothing) {
    PaintableSurface& surface = Plane();
    PaintSphere& flat = Brush({0, 0, 0}, 1);
    // Flattened to no height, the sphere lies exactly in the plane but has no volume and its
    // matrix has no inverse, so it must paint nothing.
    flat.GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(flat.PaintOn(surface), 0u);

    PaintSphere& brush = Brush({0, 0, 0}, 1);
    // Here the surface has no width and so no area to paint, even under a normal brush.
    surface.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(brush.PaintOn(surface), 0u);
    EXPECT_FLOAT_EQ(surface.Coverage(), 0);
}

}  // namespace
