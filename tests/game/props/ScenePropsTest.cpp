#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "game/flow/game/GameManager.h"
#include "game/props/LookCamera.h"
#include "game/props/Rotate.h"
#include "game/props/Rotationer.h"
#include "support/TestWorld.h"

namespace {

float DegreesBetween(const glm::quat& a, const glm::quat& b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

TEST(SceneProps, ASpinnerTurnsBySpeedTimesItsAnglesPerSecond) {
    struct Case {
        float speed;
        float degrees;  // after one second
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 45.0f}, Case{2.0f, 90.0f}}) {
        SCOPED_TRACE(c.speed);
        Testing::TestWorld world;  // 0.02 s frames
        Engine::SceneObject& object = world.Create("spinner");
        auto& rotate = object.AddComponent<Rotate>();
        rotate.speed = c.speed;
        rotate.eulerAngles = {0.0f, 45.0f, 0.0f};
        const glm::quat before = object.GetTransform().Rotation();
        world.Frames(50);
        EXPECT_NEAR(DegreesBetween(before, object.GetTransform().Rotation()), c.degrees, 0.01f);
    }
}

TEST(SceneProps, AnOrientationKeeperIgnoresItsTurningParent) {
    Testing::TestWorld world;
    Engine::SceneObject& parent = world.Create("carrier");
    parent.AddComponent<Rotate>().eulerAngles = {0.0f, 90.0f, 0.0f};
    Engine::SceneObject& flag = world.Create("flag", &parent.GetTransform());
    flag.AddComponent<Tarnel::Game::Rotationer>().m_WorldRot = {0.0f, 30.0f, 0.0f};
    world.Frames(20);
    EXPECT_GT(DegreesBetween(glm::quat(1, 0, 0, 0), parent.GetTransform().Rotation()), 10.0f);
    EXPECT_NEAR(DegreesBetween(Engine::Transform::FromEuler({0.0f, 30.0f, 0.0f}), flag.GetTransform().Rotation()), 0.0f,
                0.01f);
}

TEST(SceneProps, ABillboardTurnsItsForwardAwayFromTheMainCamera) {
    Testing::TestWorld world;
    auto& game = world.Create("GameManager").AddComponent<Tarnel::Managers::GameManager>();
    game.SetEnabled(false);  // only its camera is wanted
    Engine::SceneObject& cameraObject = world.Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    game.m_MainCam = cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& sign = world.Create("sign");
    sign.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    sign.AddComponent<LookCamera>();
    world.Frames(1);
    const glm::vec3 expected = glm::normalize(glm::vec3(10.0f, 0.0f, 10.0f));
    EXPECT_NEAR(glm::dot(sign.GetTransform().Forward(), expected), 1.0f, 1e-4f);
}

}  // namespace
