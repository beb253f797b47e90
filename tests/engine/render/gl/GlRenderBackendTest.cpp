#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineExtrusion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/window/WindowFrontEnd.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshKind;
using Engine::PixelImage;

constexpr Color kTestRed{0.9f, 0.1f, 0.1f, 1.0f};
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
        Open(std::nullopt, std::nullopt);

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

    // A hidden window of the test's size showing a frame of its own size or of `frame`.
    void Open(std::optional<glm::ivec2> frame, std::optional<float> renderScale) {
        front.reset();
        Engine::FrontEndOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.window.visible = false;
        options.window.vsync = false;
        options.audio = false;
        options.contentRoot = MR_CONTENT_DIR;
        options.frameSize = frame;
        options.renderScale = renderScale;
        front = std::make_unique<Engine::WindowFrontEnd>(world.Runtime(), options);
    }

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

    // A rectangle of the screen canvas (pixels, y up), anchored at its parent's bottom-left.
    Engine::SceneObject& Panel(const std::string& name, glm::vec2 position, glm::vec2 size, Engine::Transform* parent = nullptr) {
        if (!canvas) {
            auto& root = world.Create("Canvas");
            root.AddComponent<Engine::RectTransform>();
            canvas = &root.AddComponent<Engine::Canvas>();
        }
        auto& object = world.Create(name, parent ? parent : &canvas->GetTransform());
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = {0, 0};
        rect.m_AnchoredPosition = position;
        rect.m_SizeDelta = size;
        return object;
    }

    // A pixel of the screen counted from the bottom-left, as the interface places things.
    static Color ScreenAt(const PixelImage& image, int x, int y) { return image.At(x, kHeight - 1 - y); }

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
    Engine::Canvas* canvas = nullptr;
};

TEST_F(GlRenderBackendTest, PrimitivesAppearWhereTheyStandWithPlusXOnTheRight) {
    Material red{"Red"}, green{"Green"};
    red.SetMainColor(kTestRed);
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

// Surfaces of every kind, with and without a texture, in one frame and again after the camera
// moved: each shows its own colour where it stands, whatever else was drawn before it.
TEST_F(GlRenderBackendTest, EachKindOfSurfaceShowsItsColourWhereItStands) {
    Testing::TempFolder folder;
    const std::filesystem::path greenPicture = folder / "green.png";
    PixelImage picture{2, 2, {}};
    for (int i = 0; i < 4; ++i) picture.rgba.insert(picture.rgba.end(), {25, 205, 50, 255});
    picture.WritePng(greenPicture);
    const auto red = [](const Color& c) { return Reddish(c); };
    const auto green = [](const Color& c) { return Greenish(c); };
    struct Case {
        const char* name;
        const char* shader;
        Color color;
        bool textured;
        bool (*shows)(const Color&);
        glm::vec2 at;
    };
    const Case cases[] = {
        {"lit", "Lit", kTestRed, false, red, {-0.8f, 1.2f}},
        {"lit with a texture over white", "Lit", Color::White(), true, green, {0.8f, 1.2f}},
        {"unlit", "Unlit", kTestRed, false, red, {-0.8f, -1.2f}},
        {"ground tinting its texture", "Ground", Color::White(), true, green, {0.8f, -1.2f}},
    };
    std::vector<std::unique_ptr<Material>> materials;
    for (const Case& c : cases) {
        auto& material = *materials.emplace_back(std::make_unique<Material>(c.name));
        material.m_Shader = c.shader;
        material.SetMainColor(c.color);
        material.SetColor("_Ground_Color", c.color);
        material.SetColor("_Ground_Color_2", c.color);
        if (c.textured) material.SetTexture(Material::kMainTexture, greenPicture.string());
        Add(c.name, MeshKind::Box, {c.at, 0}, material);
    }
    for (const float cameraX : {0.0f, 0.7f}) {
        camera->GetTransform().SetPosition({cameraX, 0, -8});
        const PixelImage image = Render();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", camera at x " + std::to_string(cameraX));
            const Color seen = At(image, {c.at, -0.5f});
            EXPECT_TRUE(c.shows(seen)) << Describe(seen);
        }
    }
}

// What is left out of the drawing (shapes outside the view) and drawn with fewer sides (round
// shapes a few pixels across) must not show: a shape reaching into the view from outside, a
// small far one and a mirrored one are all seen where they stand.
TEST_F(GlRenderBackendTest, ShapesAtTheViewsEdgeAndFarAwayShowWhereTheyStand) {
    struct Case {
        const char* name;
        MeshKind mesh;
        glm::vec3 position;
        glm::vec3 scale;
        glm::vec3 probe;  // a point of its surface facing the camera
    };
    const Case cases[] = {
        {"a box whose centre is right of the view", MeshKind::Box, {2.9f, 0, 0}, glm::vec3(2), {2.05f, 0, -1}},
        {"a sphere whose centre is below the view", MeshKind::Sphere, {-1, -5.4f, 0}, glm::vec3(2), {-1, -4.5f, -0.2f}},
        {"a small sphere far away", MeshKind::Sphere, {-1, 2, 20}, glm::vec3(1.5f), {-1, 2, 19.3f}},
        {"a far capsule turned inside out by its scale", MeshKind::Capsule, {1, 2, 20}, {-1.5f, 1.5f, 1.5f}, {1, 2, 19.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material red{"Red"};
        red.SetMainColor(kTestRed);
        auto& renderer = Add(c.name, c.mesh, c.position, red);
        renderer.GetTransform().SetLocalScale(c.scale);
        const Color seen = At(Render(), c.probe);
        EXPECT_TRUE(Reddish(seen)) << Describe(seen);
        world.Runtime().GetWorld().DestroyNow(renderer.GetSceneObject());
    }
}

TEST_F(GlRenderBackendTest, SurfacesAreSeenFromTheirFrontOnly) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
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

// An interface camera drawn after the game's sees only its own layer, so the game's picture
// stays under the interface instead of being drawn over again from the interface camera's place.
TEST_F(GlRenderBackendTest, ACameraDrawsOnlyTheLayersOfItsMask) {
    Material red{"Red"}, green{"Green"};
    red.SetMainColor(kTestRed);
    green.SetMainColor(kGreen);
    Add("Game", MeshKind::Box, {-1, 0, 0}, red);
    Add("Interface", MeshKind::Box, {1, 0, 0}, green).GetSceneObject().SetLayer(5);
    camera->m_CullingMask = ~(1 << 5);
    // One unit to the right of the game's camera: it sees the green box in the middle, and
    // would see the red one two units left of the middle.
    auto& overlay = world.Create("Interface Camera");
    overlay.GetTransform().SetPosition({1, 0, -8});
    auto& overlayCamera = overlay.AddComponent<Engine::Camera>();
    overlayCamera.m_Depth = 1;
    overlayCamera.m_ClearFlags = Engine::CameraClear::DepthOnly;
    overlayCamera.m_CullingMask = 1 << 5;

    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {-1, 0, -0.5f}))) << Describe(At(image, {-1, 0, -0.5f}));
    EXPECT_TRUE(Greenish(At(image, {0, 0, -0.5f}))) << Describe(At(image, {0, 0, -0.5f}));
    EXPECT_FALSE(Reddish(At(image, {-2, 0, -0.5f}))) << "the interface camera drew the game's layer";
}

TEST_F(GlRenderBackendTest, DistanceFogHidesFarThingsInItsColour) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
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
    red.SetMainColor(kTestRed);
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
    ground.SetColor("_Ground_Color", kTestRed);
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

TEST_F(GlRenderBackendTest, SplineRoadsAreDrawnAndFollowTheirClip) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
    auto& road = world.Create("Road");
    road.AddComponent<Engine::Spline>().m_Points = {{0, -1, 0}, {0, -1, 10}, {0, -1, 20}};
    auto& extrusion = road.AddComponent<Engine::SplineExtrusion>();
    extrusion.m_Width = 4.0f;
    road.AddComponent<Engine::Renderer>().SetSharedMaterial(&red);

    PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {0, -1, 3}))) << Describe(At(image, {0, -1, 3}));
    EXPECT_TRUE(Reddish(At(image, {0, -1, 15}))) << Describe(At(image, {0, -1, 15}));

    extrusion.m_ClipEnd = 0.25f;  // the road now ends at z = 5
    image = Render();
    EXPECT_TRUE(Reddish(At(image, {0, -1, 3}))) << Describe(At(image, {0, -1, 3}));
    EXPECT_FALSE(Reddish(At(image, {0, -1, 15}))) << "the shortened road is uploaded again";
}

// A road out of view is left out by its mesh's bounds, which move and scale with its object:
// a road whose points lie far off to the side, brought into view by its object, still shows.
TEST_F(GlRenderBackendTest, SplineRoadsPlacedByTheirObjectShowWhereTheyLie) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
    auto& road = world.Create("Road");
    road.GetTransform().SetPosition({40, 0, 0});
    road.GetTransform().SetLocalScale(glm::vec3(2));
    road.AddComponent<Engine::Spline>().m_Points = {{-20, -0.5f, 0}, {-20, -0.5f, 5}, {-20, -0.5f, 10}};
    road.AddComponent<Engine::SplineExtrusion>().m_Width = 2.0f;
    road.AddComponent<Engine::Renderer>().SetSharedMaterial(&red);

    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {0, -1, 3}))) << Describe(At(image, {0, -1, 3}));
    EXPECT_TRUE(Reddish(At(image, {0, -1, 15}))) << Describe(At(image, {0, -1, 15}));
}

TEST_F(GlRenderBackendTest, ScreenCanvasesDrawOverTheSceneChildrenOverParents) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
    Add("Box", MeshKind::Box, {0, 0, 0}, red).GetTransform().SetLocalScale(glm::vec3(10));
    auto& panel = Panel("Panel", {0, 0}, {90, 320});
    panel.AddComponent<Engine::Image>().m_Color = kGreen;
    auto& bar = Panel("Bar", {10, 100}, {60, 20}, &panel.GetTransform());
    auto& fill = bar.AddComponent<Engine::Image>();
    fill.m_Color = {0, 0, 1, 1};
    fill.m_Type = Engine::Image::Type::Filled;
    fill.m_FillMethod = Engine::Image::FillMethod::Horizontal;
    fill.m_FillAmount = 0.5f;

    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(ScreenAt(image, 150, 160))) << "the scene shows right of the panel";
    EXPECT_TRUE(Greenish(ScreenAt(image, 45, 300))) << Describe(ScreenAt(image, 45, 300));
    EXPECT_LT(Distance(ScreenAt(image, 20, 110), {0, 0, 1, 1}), 0.05f) << "the filled half of the bar";
    EXPECT_TRUE(Greenish(ScreenAt(image, 60, 110))) << "its empty half: " << Describe(ScreenAt(image, 60, 110));
}

// Plain colour, pictures and text are drawn by programs of their own: switching between them
// keeps the order children are painted in, over their parents.
TEST_F(GlRenderBackendTest, PlainImagesPicturesAndTextKeepTheirPaintingOrder) {
    camera->m_ClearFlags = Engine::CameraClear::SolidColor;
    camera->m_BackgroundColor = Color::Black();
    Testing::TempFolder folder;
    const auto blue = folder / "Blue.png";
    PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)}.WritePng(blue);  // white: the image's colour shows
    auto& panel = Panel("Panel", {0, 0}, {90, 320});
    panel.AddComponent<Engine::Image>().m_Color = kGreen;
    auto& picture = Panel("Picture", {10, 100}, {60, 40}, &panel.GetTransform());
    auto& pictureImage = picture.AddComponent<Engine::Image>();
    pictureImage.m_Sprite = blue.string();
    pictureImage.m_Color = {0, 0, 1, 1};
    auto& label = Panel("Label", {0, 0}, {60, 40}, &picture.GetTransform()).AddComponent<Engine::TextLabel>();
    label.m_Text = "W";
    label.m_FontSize = 60;
    label.m_Color = Color::White();
    Panel("Over the text", {20, 10}, {20, 20}, &picture.GetTransform()).AddComponent<Engine::Image>().m_Color = kTestRed;
    Panel("Invisible", {0, 0}, {90, 320}, &panel.GetTransform()).AddComponent<Engine::Image>().m_Color = {1, 1, 1, 0};

    const PixelImage image = Render();
    EXPECT_TRUE(Greenish(ScreenAt(image, 45, 300))) << Describe(ScreenAt(image, 45, 300));
    EXPECT_LT(Distance(ScreenAt(image, 12, 137), {0, 0, 1, 1}), 0.05f) << "the picture over the panel: "
                                                                      << Describe(ScreenAt(image, 12, 137));
    EXPECT_TRUE(Reddish(ScreenAt(image, 40, 120))) << "the plain image over the text: " << Describe(ScreenAt(image, 40, 120));
    int textPixels = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 10; x < 70; ++x) textPixels += ScreenAt(image, x, y).r > 0.8f && ScreenAt(image, x, y).b > 0.8f;
    EXPECT_GT(textPixels, 50) << "the text over the picture";
}

// The software renderer is bound by the pixels it fills: a frame past the pixel budget is drawn
// smaller, and the screen canvas, laid out in the frame's pixels, keeps its place in the picture.
TEST_F(GlRenderBackendTest, LargeFramesAreDrawnSmallerWithTheScreenCanvasInPlace) {
    struct Case {
        const char* name;
        glm::ivec2 frame;
        std::optional<float> scale;
        glm::ivec2 drawn;
    };
    camera->m_ClearFlags = Engine::CameraClear::SolidColor;
    camera->m_BackgroundColor = kGreen;
    auto& corner = Panel("Corner", {0, 0}, {200, 200});
    auto& rect = *corner.GetComponent<Engine::RectTransform>();
    rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = {1, 1};  // the frame's top right
    corner.AddComponent<Engine::Image>().m_Color = kTestRed;
    for (const Case& c : {Case{"within the budget", {540, 960}, std::nullopt, {540, 960}},
                          Case{"past the budget", {1080, 1920}, std::nullopt, {720, 1280}},
                          Case{"a chosen scale", {540, 960}, 0.5f, {270, 480}}}) {
        SCOPED_TRACE(c.name);
        Open(c.frame, c.scale);
        const PixelImage image = Render();
        ASSERT_EQ(glm::ivec2(image.width, image.height), c.drawn);
        const glm::vec2 perFramePixel = glm::vec2(c.drawn) / glm::vec2(c.frame);
        const int inside = static_cast<int>(100.0f * perFramePixel.x);
        const int outside = static_cast<int>(300.0f * perFramePixel.x);
        EXPECT_TRUE(Reddish(image.At(c.drawn.x - inside, inside))) << Describe(image.At(c.drawn.x - inside, inside));
        EXPECT_TRUE(Greenish(image.At(c.drawn.x - outside, inside))) << Describe(image.At(c.drawn.x - outside, inside));
        EXPECT_TRUE(Greenish(image.At(c.drawn.x - inside, outside))) << Describe(image.At(c.drawn.x - inside, outside));
    }
}

TEST_F(GlRenderBackendTest, TextLabelsDrawTheirGlyphsInsideTheirRectangle) {
    camera->m_ClearFlags = Engine::CameraClear::SolidColor;
    camera->m_BackgroundColor = Color::Black();
    auto& text = Panel("Level", {20, 120}, {140, 80}).AddComponent<Engine::TextLabel>();
    text.m_Text = "关卡 8";
    text.m_FontSize = 40;
    text.m_Alignment = Engine::TextLabel::Alignment::Center;

    const PixelImage image = Render();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool lit = ScreenAt(image, x, y).g > 0.5f;
            const bool inRect = x >= 20 && x < 160 && y >= 120 && y < 200;
            (inRect ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 300) << "the glyphs' strokes";
    EXPECT_LT(inside, 140 * 80 / 2) << "strokes, not a filled box";
    EXPECT_EQ(outside, 0);
}

// Glyphs that join the atlas after it was first sent, on shelves further down, are sent with
// only the rows they were written into: they draw as the same text does from a fresh atlas.
TEST_F(GlRenderBackendTest, GlyphsMadeInALaterFrameDrawAsFromAFreshAtlas) {
    camera->m_ClearFlags = Engine::CameraClear::SolidColor;
    camera->m_BackgroundColor = Color::Black();
    auto& label = Panel("Label", {10, 100}, {kWidth - 20, 200}).AddComponent<Engine::TextLabel>();
    label.m_FontSize = 40;
    label.m_Text = "0123456789 abcdefghijklmnopqrstuvwxyz";  // more than a shelf of glyphs
    Render();
    const std::string later = "ABCXYZ 关卡等级";
    label.m_Text = later;
    const PixelImage grown = Render();

    Open(std::nullopt, std::nullopt);
    const PixelImage fresh = Render();
    int lit = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool a = ScreenAt(grown, x, y).g > 0.5f, b = ScreenAt(fresh, x, y).g > 0.5f;
            lit += b;
            differing += a != b;
        }
    EXPECT_GT(lit, 500) << "the strokes of '" << later << "'";
    EXPECT_LT(differing, lit / 50) << "of " << lit << " lit pixels";
}

TEST_F(GlRenderBackendTest, WorldParticlesShowAsDotsWhereTheyAre) {
    auto& emitter = world.Create("Sparks").AddComponent<Engine::ParticleEmitter>();
    emitter.m_PlayOnAwake = false;
    emitter.m_StartSpeed = {0, 0};
    emitter.m_StartSize = {1, 1};
    emitter.m_StartColor = kTestRed;
    emitter.m_ShapeRadius = 0.0f;
    emitter.Emit(1);
    const PixelImage image = Render();
    EXPECT_TRUE(Reddish(At(image, {0, 0, 0}))) << Describe(At(image, {0, 0, 0}));
    EXPECT_FALSE(Reddish(At(image, {0.8f, 0, 0}))) << "a dot, a unit across";
}

TEST_F(GlRenderBackendTest, ScreenshotWritesTheFrameAsPng) {
    Material red{"Red"};
    red.SetMainColor(kTestRed);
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
