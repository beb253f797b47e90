/*
 * Draws one frame with two cameras and records the global fog flag as each one draws. Only the
 * second camera carries the component, so the flag has to change for that draw and be restored
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "game/core/utilities/NoFogForCamera.h"
#include "support/TestWorld.h"

namespace {

// Records whether fog was on while its camera drew.
class FogProbe : public Engine::RenderBackend {
public:
    std::vector<bool> fogWhileDrawing;

protected:
    void DrawCamera(Engine::World&, Engine::Camera&) override {
        fogWhileDrawing.push_back(Engine::Runtime::Get().GetRenderSettings().m_Fog);
    }
};

TEST(NoFogForCamera, OnlyItsCameraDrawsWithItsOwnFogSetting) {
    Testing::TestWorld world;
    auto probe = std::make_unique<FogProbe>();
    // The reference is taken before the move, because the runtime owns the probe from then on and
    // the test still has to read its record.
    FogProbe& seen = *probe;
    world.Runtime().SetRenderBackend(std::move(probe));
    world.Runtime().GetRenderSettings().m_Fog = true;

    auto& main = world.Create("Main Camera");
    main.AddComponent<Engine::Camera>();
    auto& ui = world.Create("UI Camera");
    ui.AddComponent<Engine::Camera>();
    ui.AddComponent<Tarnel::Core::NoFogForCamera>().AllowFog = false;
    world.Frames(1);

    // The entries follow drawing order: the main camera sees the global true, the UI camera its
    // own false.
    EXPECT_EQ(seen.fogWhileDrawing, (std::vector<bool>{true, false}));
    EXPECT_TRUE(world.Runtime().GetRenderSettings().m_Fog);  // put back after the UI camera
}

}  // namespace
