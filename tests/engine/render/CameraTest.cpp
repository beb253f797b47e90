/*
 * Checks two things about cameras: the order in which they render with their listeners called
 * around them, and the direction conventions of their view and projection matrices. The listener
 * components share one list of strings, so the order of its entries is the order of the calls. One
 * of them changes the global fog setting between its two callbacks, and the other records what the
 * setting was when its camera started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraRenderListener.h"
#include "support/TestWorld.h"

namespace {

using Engine::Camera;

// Turns fog off for its own camera only, as a no-fog camera does.
class FogOffForCamera : public Engine::Component, public Engine::CameraRenderListener {
public:
    explicit FogOffForCamera(std::vector<std::string>& seen) : m_seen(seen) {}
    void OnBeforeCameraRender(Camera& camera) override {
        auto& settings = Engine::Runtime::Get().GetRenderSettings();
        // Saved at each start because the setting is global to the runtime; the matching after
        // call puts back this value rather than simply turning fog on.
        m_fogWas = settings.m_Fog;
        settings.m_Fog = false;
        m_seen.push_back("before " + camera.ObjectName());
    }
    void OnAfterCameraRender(Camera& camera) override {
        Engine::Runtime::Get().GetRenderSettings().m_Fog = m_fogWas;
        m_seen.push_back("after " + camera.ObjectName());
    }

private:
    std::vector<std::string>& m_seen;
    bool m_fogWas = false;
};

// Reads the fog without changing it, so its entries reveal whether another listener's change is in
// force at that moment.
class FogWatcher : public Engine::Component, public Engine::CameraRenderListener {
public:
    explicit FogWatcher(std::vector<std::string>& seen) : m_seen(seen) {}
    void OnBeforeCameraRender(Camera& camera) override {
        const bool fog = Engine::Runtime::Get().GetRenderSettings().m_Fog;
        m_seen.push_back(camera.ObjectName() + (fog ? " with fog" : " without fog"));
    }
    void OnAfterCameraRender(Camera&) override {}

private:
    std::vector<std::string>& m_seen;
};

TEST(Camera, ListenersFrameEachCameraInDepthOrder) {
    Testing::TestWorld world;
    std::vector<std::string> seen;
    world.Runtime().GetRenderSettings().m_Fog = true;

    auto& ui = world.Create("UI Camera");
    ui.AddComponent<Camera>().m_Depth = 1.0f;
    ui.AddComponent<FogOffForCamera>(seen);
    // Added after FogOffForCamera on the same object; the expected list has its entry second,
    // already without fog.
    ui.AddComponent<FogWatcher>(seen);
    auto& main = world.Create("Main Camera");
    main.AddComponent<Camera>();
    main.AddComponent<FogWatcher>(seen);
    auto& off = world.Create("Disabled Camera");
    off.AddComponent<Camera>().SetEnabled(false);
    off.AddComponent<FogWatcher>(seen);
    auto& overlay = world.Create("Overlay Camera");  // as deep as the UI's, made after it
    overlay.AddComponent<Camera>().m_Depth = 1.0f;
    overlay.AddComponent<FogWatcher>(seen);

    world.Frames(1);
    // Main is created after UI but has the lower depth, so it comes first. UI and Overlay tie at 1
    // and follow creation order. Overlay seeing fog shows that UI's after call ran before the next
    // camera began, and the disabled camera leaves no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"Main Camera with fog", "before UI Camera", "UI Camera without fog",
                                              "after UI Camera", "Overlay Camera with fog"}));
    EXPECT_TRUE(world.Runtime().GetRenderSettings().m_Fog) << "the scene's fog is back after the camera";
}

TEST(Camera, ProjectsWhatIsAheadOntoTheViewCentre) {
    Testing::TestWorld world;
    auto& object = world.Create("Camera");
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // looking along +X
    const Camera& camera = object.AddComponent<Camera>();

    // The camera stands at (1, 2, 3) facing +X, so (11, 2, 3) is 10 units straight ahead and must
    // land at x = y = 0 once divided by w.
    const auto clip = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix() * glm::vec4(11.0f, 2.0f, 3.0f, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
    EXPECT_GT(clip.z / clip.w, -1.0f) << "in front of the near plane";
    EXPECT_LT(clip.z / clip.w, 1.0f);

    // One unit higher than the point ahead, so y must come out positive.
    const auto above = camera.ProjectionMatrix(1.0f) * camera.ViewMatrix() * glm::vec4(11.0f, 3.0f, 3.0f, 1.0f);
    EXPECT_GT(above.y / above.w, 0.0f) << "up stays up";
    const auto right = camera.ProjectionMatrix(1.0f) * camera.ViewMatrix() * glm::vec4(11.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_GT(right.x / right.w, 0.0f) << "the camera's right (-Z when facing +X) is on the right";
}

}  // namespace
