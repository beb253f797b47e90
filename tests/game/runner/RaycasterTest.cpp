/*
 * Places small tagged boxes in front of a probe at the origin and checks what its casts report.
 * The fixture owns the world and one Raycaster, and each test changes that caster's settings and
 * runs frames, since casting happens as frames pass. Results come in two forms, a list of hits and
 * an optional single hit, and the tests also cover how long an old result is kept.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/runner/raycaster/Raycaster.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Plugins::Raycaster::Raycaster;

class RaycasterTest : public ::testing::Test {
protected:
    RaycasterTest() { probe = &world.Create("Probe").AddComponent<Raycaster>(); }

    Engine::SceneObject& Box(const char* tag, glm::vec3 position) {
        auto& box = world.Create(tag);
        box.SetTag(tag);
        box.GetTransform().SetPosition(position);
        // A cube of side 0.2, so its faces lie 0.1 from the given position. The distances below
        // rely on this.
        box.AddComponent<Engine::BoxCollider>().m_Size = glm::vec3(0.2f);
        return box;
    }

    Testing::TestWorld world;
    Raycaster* probe = nullptr;
};

TEST_F(RaycasterTest, BoxProbeSweepsItsFullSizeWhateverItsOrientation) {
    Box("Near", {0.9f, 0.0f, 5.0f});  // inside a 2-wide sweep
    Box("Far", {1.3f, 0.0f, 5.0f});   // outside it
    probe->m_Type = Raycaster::Type::Box;
    // Taken as the full size, so the sweep reaches 1 to each side. Near begins at 0.9 - 0.1 = 0.8
    // and is hit; Far begins at 1.3 - 0.1 = 1.2 and is missed. Half-extents of 2 would catch both.
    probe->m_BoxCastSettings.m_Extens = glm::vec3(2.0f);
    // A box really turned by 45 degrees would reach about 1.41 sideways and catch Far, so the
    // single hit shows that the orientation has no effect.
    probe->m_BoxCastSettings.m_Orientation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    world.Frames(1);
    ASSERT_EQ(probe->m_HitObjects.size(), 1u);
    EXPECT_EQ(probe->m_HitObjects.front().m_Transform->Tag(), "Near");
    ASSERT_TRUE(probe->m_HitObject.has_value());
    // The crate's near face is at 5 - 0.1 = 4.9 and the swept box's front is 1 ahead of the probe,
    // which leaves 3.9.
    EXPECT_NEAR(probe->m_HitObject->m_Distance, 3.9f, 0.05f);  // the box's front face reaches the crate
}

TEST_F(RaycasterTest, SingleHitModeFiltersByTagAndKeepsTheLastMultiHitList) {
    Box("Crate", {0.0f, 0.0f, 3.0f});
    world.Frames(1);  // multi-hit: any tag
    ASSERT_EQ(probe->m_HitObjects.size(), 1u);

    probe->m_CastMultiple = false;
    probe->m_HitTags = {"Gate"};
    world.Frames(1);
    EXPECT_FALSE(probe->m_HitObject.has_value());
    EXPECT_EQ(probe->m_HitObjects.size(), 1u);  // left as the last multi-hit cast made it

    // Any one of the listed tags is enough; the crate matches the second.
    probe->m_HitTags = {"Gate", "Crate"};
    world.Frames(1);
    ASSERT_TRUE(probe->m_HitObject.has_value());
    EXPECT_EQ(probe->m_HitObject->m_Transform->Tag(), "Crate");

    probe->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing away: nothing
    world.Frames(1);
    EXPECT_FALSE(probe->m_HitObject.has_value());
}

TEST_F(RaycasterTest, ManualScheduleCastsOncePerStep) {
    auto& crate = Box("Crate", {0.0f, 0.0f, 3.0f});
    probe->m_UpdateMethod = Raycaster::UpdateMethod::Manual;
    probe->m_UpdateTimeStep = 0.5f;
    world.Frames(20);  // 0.4 s: the first timed cast is still due
    EXPECT_TRUE(probe->m_HitObjects.empty());
    // 27 frames make 0.54 s, just past the first 0.5 s step.
    world.Frames(7);
    EXPECT_EQ(probe->m_HitObjects.size(), 1u);
    world.World().Destroy(crate);
    // Now at 0.94 s, before the second cast is due at 1.0 s. The listed hit belongs to a destroyed
    // crate, so only the size of the list is read.
    world.Frames(20);  // the result stands until the next cast
    EXPECT_EQ(probe->m_HitObjects.size(), 1u);
    // At 1.14 s the second cast has run and found nothing, which empties the list.
    world.Frames(10);
    EXPECT_TRUE(probe->m_HitObjects.empty());
}

}  // namespace
