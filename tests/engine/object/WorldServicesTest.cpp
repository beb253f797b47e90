#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace {

using namespace Engine;

// A world built by hand from the pieces a module needs, with no runtime around it: what a
// module's own test does.
class WorldServicesTest : public ::testing::Test {
protected:
    WorldServicesTest() {
        m_listener = Log::Get().Subscribe([this](const std::string& message, const std::string&, LogLevel) {
            m_lines.push_back(message);
        });
    }
    ~WorldServicesTest() override { Log::Get().Unsubscribe(m_listener); }

    void Frame() {
        time.Advance(Time::kFixedStep);
        world.RunStartHooks();
        world.RunFrameHooks();
        routines.ResumeFrameWaits();
    }
    bool Logged(const std::string& fragment) const {
        for (const std::string& line : m_lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    Time time;
    RoutineScheduler routines{time};
    PhysicsWorld physics;  // before the world: its colliders leave the physics as they go
    World world{routines, time};

private:
    std::vector<std::string> m_lines;
    Log::ListenerId m_listener;
};

TEST_F(WorldServicesTest, ColliderRegistersWithThePhysicsItsWorldWasGiven) {
    world.SetServices({.physics = &physics});
    SceneObject& wall = world.CreateObject("Wall");
    wall.GetTransform().SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>();
    physics.SyncTransforms();

    const auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->GetSceneObject(), &wall);

    wall.SetActive(false);
    physics.SyncTransforms();
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}).has_value()) << "a disabled collider leaves the physics";
}

// A component that needs a service its world was not given fails in its own hook, with the
// service named, and the frame goes on for the others.
TEST_F(WorldServicesTest, AMissingServiceIsNamedAndTheOtherComponentsGoOn) {
    SceneObject& wall = world.CreateObject("Wall");
    wall.AddComponent<BoxCollider>();
    EXPECT_TRUE(Logged("this world was built without the physics service"));

    struct Counter : Component {
        int frames = 0;
        void OnFrame() override { ++frames; }
    };
    Counter& counter = world.CreateObject("Counter").AddComponent<Counter>();
    Frame();
    Frame();
    EXPECT_EQ(counter.frames, 2);
}

}  // namespace
