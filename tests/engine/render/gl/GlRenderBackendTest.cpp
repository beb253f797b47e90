#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/window/WindowFrontEnd.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshKind;
using Engine::PixelImage;

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};
constexpr Color kSkyTop{0.1f, 0.4f, 0.9f, 1.0f};
constexpr Color kSkyBottom{0.9f, 0.9f, 0.6f, 1.0f};
constexpr Color kFog{0.8f, 0.3f, 0.8f, 1.0f};
constexpr int kWidth = 180;
constexpr int kHeight = 320;

float Distance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Which of the test's colours a pixel is closest to, for messages that say what was seen.
std::string Describe(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Reddish(const Color& c) { return c.r > 0.4f && c.r > 2.0f * c.g && c.r > 2.0f * c.b; }
bool Greenish(const Color& c) { return c.g > 0.3f && c.g > 1.5f * c.r && c.g > 1.5f * c.b; }

// A small scene in a hidden window: a camera 8 units behind the origin looking along +Z, a
// light from above, a sky, and whatever each test adds.
class GlRenderBackendTest : public testing::Test {
protected:
    void SetUp() override {
        if (!Testing::VirtualDisplay::Shared().Available())
            GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
        Engine::FrontEndOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.window.visible = false;
        options.window.vsync = false;
        front = std::make_unique<Engine::WindowFrontEnd>(world.Runtime(), options);

        auto& cameraObject = world.Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -8});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        auto& light = world.Create("Sun");
        light.GetTransform().SetEulerAngles({50, 30, 0});
        light.AddComponent<Engine::Light>();

        sky.m_Shader = "Skybox";
        sky.SetColor("_TopColor", kSkyTop);
        sky.SetColor("_BottomColor", kSkyBottom);
        world.Runtime().GetRenderSettings().m_Skybox = &sky;
        world.Runtime().GetRenderSettings().m_AmbientLight = {0.4f, 0.4f, 0.4f, 1.0f};
    }

    void TearDown() override { front.reset(); }

    Testing::DriverAllocations driverAllocations;

    Engine::Renderer& Add(const std::string& name, MeshKind mesh, glm::vec3 position, Material& material) {
        auto& object = world.Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::Renderer>();
        renderer.m_Mesh = mesh;
        renderer.SetSharedMaterial(&material);
        return renderer;
    }

    PixelImage Render() {
        front->Run(2);
        return front->ReadFrame();
    }

    // The pixel where a world point lands, rows from the top.
    glm::ivec2 ScreenOf(glm::vec3 point) const {
        const glm::vec4 clip = camera->ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * camera->ViewMatrix() *
                               glm::vec4(point, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth), static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight)};
    }

    Color At(const PixelImage& image, glm::vec3 point) const {
        const glm::ivec2 p = ScreenOf(point);
        if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) {
            ADD_FAILURE() << "off screen: " << p.x << ", " << p.y;
            return Color::Clear();
        }
        return image.At(p.x, p.y);
    }

    Testing::TestWorld world;
    std::unique_ptr<Engine::WindowFrontEnd> front;
    Engine::Camera* camera = nullptr;
    Material sky{"Sky"};
};

TEST_F(GlRenderBackendTest, PrimitivesAppearWhereTheyStandWithPlusXOnTheRight) {
    Material red{"Red"}, green{"Green"};
    red.SetMainColor(kRed);
    green.SetMainColor(kGreen);
    Add("Box", MeshKind::Box, {-1.5f, 0, 0}, red);
    Add("Ball", MeshKind::Sphere, {1.5f, 0, 0}, green);

    const PixelImage image = Render();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    const glm::ivec2 box = ScreenOf({-1.5f, 0, 0});
    const glm::ivec2 ball = ScreenOf({1.5f, 0, 0});
    EXPECT_LT(box.x, kWidth / 2);
    EXPECT_GT(ball.x, kWidth / 2);
    EXPECT_TRUE(Reddish(image.At(box.x, box.y))) << Describe(image.At(box.x, box.y));
    EXPECT_TRUE(Greenish(image.At(ball.x, ball.y))) << Describe(image.At(ball.x, ball.y));
    // Lit from above: the top of the ball is brighter than its underside.
    EXPECT_GT(At(image, {1.5f, 0.4f, -0.2f}).g, At(image, {1.5f, -0.4f, -0.2f}).g);
}

TEST_F(GlRenderBackendTest, SurfacesAreSeenFromTheirFrontOnly) {
    Material red{"Red"};
    red.SetMainColor(kRed);
    // Seen from above and from below: the plane faces up, so only the upper view shows it.
    auto& above = Add("Above", MeshKind::Plane, {-1.5f, -1, 0}, red);
    above.GetTransform().SetLocalScale(glm::vec3(0.2f));
    auto& below = Add("Below", MeshKind::Plane, {1.5f, 1, 0}, red);
    below.GetTransform().SetLocalScale(glm::vec3(0.2f));

    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {-1.5f, -1, 0}))) << Describe(At(image, {-1.5f, -1, 0}));
    EXPECT_FALSE(Reddish(At(image, {1.5f, 1, 0}))) << "a plane seen from behind is not drawn";
}

TEST_F(GlRenderBackendTest, SkyRunsFromBottomColourToTopColour) {
    camera->m_FieldOfView = 100.0f;
    const PixelImage image = Render();
    EXPECT_LT(Distance(image.At(kWidth / 2, 0), kSkyTop), 0.15f) << Describe(image.At(kWidth / 2, 0));
    EXPECT_LT(Distance(image.At(kWidth / 2, kHeight - 1), kSkyBottom), 0.15f) << Describe(image.At(kWidth / 2, kHeight - 1));
}

TEST_F(GlRenderBackendTest, SolidColourCamerasClearToTheirBackground) {
    camera->m_ClearFlags = Engine::CameraClear::SolidColor;
    camera->m_BackgroundColor = kGreen;
    const PixelImage image = Render();
    EXPECT_LT(Distance(image.At(5, 5), kGreen), 0.01f) << Describe(image.At(5, 5));
}

TEST_F(GlRenderBackendTest, DistanceFogHidesFarThingsInItsColour) {
    Material red{"Red"};
    red.SetMainColor(kRed);
    Add("Near", MeshKind::Box, {-0.5f, 0, -5}, red);
    Add("Far", MeshKind::Box, {4, 0, 20}, red).GetTransform().SetLocalScale(glm::vec3(4));
    auto& settings = world.Runtime().GetRenderSettings();
    settings.m_Fog = true;
    settings.m_FogColor = kFog;
    settings.m_FogStartDistance = 5.0f;
    settings.m_FogEndDistance = 20.0f;

    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {-0.5f, 0, -5.5f}))) << "inside the fog's start: " << Describe(At(image, {-0.5f, 0, -5.5f}));
    EXPECT_LT(Distance(At(image, {4, 0, 18}), kFog), 0.05f) << "past its end: " << Describe(At(image, {4, 0, 18}));
}

TEST_F(GlRenderBackendTest, SeeThroughQueuesBlendOverWhatIsBehind) {
    Material red{"Red"}, glass{"Glass"};
    red.SetMainColor(kRed);
    glass.m_Shader = "Unlit";
    glass.SetMainColor({1, 1, 1, 0.5f});
    glass.m_RenderQueue = 3000;
    Add("Box", MeshKind::Box, {0, 0, 2}, red);
    // Nearer to the camera, but listed first: the queue, not the order, puts it on top.
    auto& pane = Add("Pane", MeshKind::Box, {0, 0, 0}, glass);
    pane.GetTransform().SetLocalScale({3, 3, 0.1f});

    const Color seen = At(Render(), {0, 0, 0});
    EXPECT_GT(seen.r, 0.85f) << Describe(seen);
    EXPECT_GT(seen.g, 0.4f) << "half white over red: " << Describe(seen);
    EXPECT_LT(seen.g, 0.75f) << Describe(seen);
}

TEST_F(GlRenderBackendTest, GroundShowsItsTwoColoursInTiles) {
    Material ground{"Ground"};
    ground.m_Shader = "Ground";
    ground.SetColor("_Ground_Color", kRed);
    ground.SetColor("_Ground_Color_2", kGreen);
    ground.SetMainTextureTiling({2, 2});
    auto& plane = Add("Ground", MeshKind::Plane, {0, -1, 0}, ground);
    plane.GetTransform().SetEulerAngles({-90, 0, 0});  // stand it up, facing the camera

    const PixelImage image = Render();
    // Cells of 5 x 5 units: the cells left and right of the centre line differ.
    const Color left = At(image, {-2.5f, 1.5f, 0}), right = At(image, {2.5f, 1.5f, 0});
    EXPECT_TRUE((Reddish(left) && Greenish(right)) || (Greenish(left) && Reddish(right)))
        << Describe(left) << " " << Describe(right);
}

TEST_F(GlRenderBackendTest, ScreenshotWritesTheFrameAsPng) {
    Material red{"Red"};
    red.SetMainColor(kRed);
    Add("Box", MeshKind::Box, {0, 0, 0}, red);
    const PixelImage frame = Render();
    Testing::TempFolder folder;
    front->SaveScreenshot(folder / "shots/frame.png");
    const PixelImage read = PixelImage::ReadFile(folder / "shots/frame.png");
    EXPECT_EQ(read.width, frame.width);
    EXPECT_EQ(read.height, frame.height);
    EXPECT_EQ(read.rgba, frame.rgba);
    EXPECT_EQ(read.At(0, 0).a, 1.0f) << "the picture is opaque";
}

}  // namespace
