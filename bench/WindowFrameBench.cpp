// One windowed frame at 1080x1920 (the game logic, the GL drawing and the swap) of a level-sized
// scene: a 300 m road extruded from a spline with its two side tubes, 240 crates, 24 see-through
// gates with labels, a sky, fog, a spark emitter and a screen canvas with a bar, texts and a
// button. Under Xvfb this is Mesa's software renderer: run it on the machine whose figure you want.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/Runtime.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineExtrusion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/window/WindowFrontEnd.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace Engine;

// Owns the materials of the scene that its constructor builds in the runtime's world. The render
// settings and the renderers are given these materials by address, so a Level must stay alive and
// in place for as long as frames are drawn.
struct Level {
    Material sky{"Sky"}, road{"Road"}, side{"Side"}, crate{"Crate"}, gate{"Gate"}, runner{"Runner"};

    explicit Level(Runtime& runtime) {
        World& world = runtime.GetWorld();
        sky.m_Shader = "Skybox";
        sky.SetColor("_TopColor", {0.2f, 0.55f, 0.95f, 1});
        sky.SetColor("_BottomColor", {0.75f, 0.9f, 1.0f, 1});
        RenderSettings& settings = runtime.GetRenderSettings();
        settings.m_Skybox = &sky;
        settings.m_Fog = true;
        // Same colour as the sky's _BottomColor: change both together, or the faded distance no
        // longer matches the sky behind it.
        settings.m_FogColor = {0.75f, 0.9f, 1.0f, 1};
        settings.m_FogStartDistance = 30;
        settings.m_FogEndDistance = 70;
        road.m_Shader = "Ground";
        road.SetColor("_Ground_Color", {0.95f, 0.85f, 0.55f, 1});
        road.SetColor("_Ground_Color_2", {0.9f, 0.75f, 0.45f, 1});
        road.SetMainTextureTiling({2, 0.25f});
        side.SetMainColor({0.95f, 0.45f, 0.3f, 1});
        crate.SetMainColor({0.95f, 0.6f, 0.15f, 1});
        runner.SetMainColor({0.2f, 0.5f, 1.0f, 1});
        gate.m_Shader = "Unlit";
        gate.SetMainColor({0.2f, 0.6f, 1.0f, 0.45f});
        gate.m_RenderQueue = 3000;

        auto& camera = world.CreateObject("Main Camera");
        camera.GetTransform().SetPosition({0, 7, -7});
        camera.GetTransform().SetEulerAngles({30, 0, 0});
        camera.AddComponent<Camera>();
        world.CreateObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, -30, 0});

        auto& track = world.CreateObject("Track");
        auto& spline = track.AddComponent<Spline>();
        // 31 points, 10 units apart in z, run from 0 to 300 while x swings within 6 units either
        // side. Point 5, for example, lies at x = 6 * sin(1.5), about 5.98, and z = 50.
        for (int i = 0; i <= 30; ++i) spline.m_Points.push_back({6.0f * std::sin(i * 0.3f), 0, 10.0f * i});
        // All three parts follow the one spline on the parent object. Half the road's width of 6
        // is 3, so offsets of 3.2 run the tubes just outside its edges. The tuples must share one
        // type for the list to compile: an offset written 0 instead of 0.0f would break that.
        for (const auto& [name, shape, offset, material] :
             {std::tuple{"Road", SplineExtrusion::Shape::Road, 0.0f, &road},
              std::tuple{"Left", SplineExtrusion::Shape::Cylinder, -3.2f, &side},
              std::tuple{"Right", SplineExtrusion::Shape::Cylinder, 3.2f, &side}}) {
            auto& part = world.CreateObject(name, &track.GetTransform());
            auto& extrusion = part.AddComponent<SplineExtrusion>();
            extrusion.m_Spline = &spline;
            extrusion.m_Shape = shape;
            extrusion.m_Width = 6.0f;
            extrusion.m_Offset = {offset, 0};
            part.AddComponent<Renderer>().SetSharedMaterial(material);
        }
        Add(world, MeshKind::Capsule, {0, 1, 2}, glm::vec3(1), runner);
        // Three straight lanes at x = -2, 0 and 2, one crate per unit of z from 12 to 251; crate 4
        // stands at x = 0, z = 16.
        for (int i = 0; i < 240; ++i) Add(world, MeshKind::Box, {-2.0f + (i % 3) * 2.0f, 0.5f, 12.0f + i}, glm::vec3(1), crate);
        for (int i = 0; i < 24; ++i) {
            auto& pane = Add(world, MeshKind::Box, {(i % 2 ? 1.5f : -1.5f), 1.5f, 9.0f + 12.0f * i}, {2.8f, 3, 0.1f}, gate);
            auto& label = world.CreateObject("Label", &pane.GetTransform());
            // The offset is scaled by the pane: -1 in z becomes 0.1 units towards the camera,
            // clear of the pane's front face, and 0.3 in y becomes 0.9 up.
            label.GetTransform().SetLocalPosition({0, 0.3f, -1});
            label.AddComponent<TextLabel>().m_Text = i % 2 ? "x2" : "+15";
        }
        auto& sparks = world.CreateObject("Sparks");
        sparks.GetTransform().SetPosition({0, 1, 20});
        auto& emitter = sparks.AddComponent<ParticleEmitter>();
        // At 200 sparks a second, each living one second, the live count levels off near 200.
        emitter.m_RateOverTime = 200;
        emitter.m_StartLifetime = {1, 1};
        emitter.m_StartSize = {0.3f, 0.3f};

        auto& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.m_UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Equal to the benchmark's frame size, so the canvas scale is 1 and the panel sizes below
        // are in pixels.
        scaler.m_ReferenceResolution = {1080, 1920};
        Panel(world, root, {0.5f, 1}, {0, -220}, {700, 60}).AddComponent<Image>().m_Color = {0.3f, 0.9f, 0.3f, 1};
        Panel(world, root, {0.5f, 1}, {0, -120}, {900, 120}).AddComponent<TextLabel>().m_Text = "关卡 3";
        Panel(world, root, {1, 1}, {-150, -60}, {260, 80}).AddComponent<TextLabel>().m_Text = "12.5K";
        Panel(world, root, {0.5f, 0}, {0, 260}, {520, 170}).AddComponent<Image>().m_Color = {0.2f, 0.75f, 0.3f, 1};
    }

    // Returns the object so that a caller can hang children on it, as the gates do with their
    // labels.
    SceneObject& Add(World& world, MeshKind mesh, glm::vec3 position, glm::vec3 scale, Material& material) {
        auto& object = world.CreateObject("Prop");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto& renderer = object.AddComponent<Renderer>();
        renderer.m_Mesh = mesh;
        renderer.SetSharedMaterial(&material);
        return object;
    }

    // Both anchors sit on one point, so the size delta is the panel's full size instead of a
    // difference from its parent's. Anchor {1, 1} with position {-150, -60} means 150 left of and
    // 60 below the canvas's top right corner.
    static SceneObject& Panel(World& world, SceneObject& root, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        auto& object = world.CreateObject("Panel", &root.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.m_AnchorMin = rect.m_AnchorMax = anchor;
        rect.m_AnchoredPosition = position;
        rect.m_SizeDelta = size;
        return object;
    }
};

void BM_WindowFrameOfALevel(benchmark::State& state) {
    if (!Testing::VirtualDisplay::Shared().Available()) {
        // Marking the run as skipped does not leave the function; without the return below, it
        // would go on to open a window with no display.
        state.SkipWithError(("no display: " + Testing::VirtualDisplay::Shared().Problem()).c_str());
        return;
    }
    Runtime runtime(RuntimeOptions{.fixedFrameTime = 1.0f / 60.0f});
    FrontEndOptions options;
    options.contentRoot = MR_CONTENT_DIR;
    // With vsync on, the swap could wait for the display's refresh and the figure would show that
    // wait instead of the frame's cost.
    options.window = {.width = 1080, .height = 1920, .vsync = false, .visible = false};
    options.frameSize = glm::ivec2(1080, 1920);
    options.audio = false;
    WindowFrontEnd front(runtime, options);
    Level level(runtime);
    front.Run(10);  // meshes uploaded, glyphs baked, particles flowing
    for (auto _ : state) front.Frame();
    // Iterations divided by the elapsed time: 120 frames in 2 seconds give 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall-clock time also counts waits for the driver or the swap, which CPU time would miss; the fps
// counter uses the same clock.
BENCHMARK(BM_WindowFrameOfALevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
