// Cost of the user interface's per-frame work: a layout pass of a canvas, with none or most of its
// screens hidden, and routing one finger press (layout plus hit test), with a shop-sized grid of
// buttons.
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using namespace Engine;

// A canvas of screens, each a grid of buttons; only the first screen shows, as in the game, where
// most of the interface waits hidden.
struct ButtonGrid {
    explicit ButtonGrid(int buttons, int screens = 1) {
        SceneObject& root = runtime.GetWorld().CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        for (int s = 0; s < screens; ++s) {
            SceneObject& area = runtime.GetWorld().CreateObject("Grid", &root.GetTransform());
            auto& rect = area.AddComponent<RectTransform>();
            rect.m_AnchorMin = {0, 0};
            rect.m_AnchorMax = {1, 1};
            rect.m_SizeDelta = {0, 0};
            auto& grid = area.AddComponent<GridLayout>();
            grid.m_CellSize = {100, 60};
            grid.m_Spacing = {8, 8};
            for (int i = 0; i < buttons; ++i) {
                SceneObject& cell = runtime.GetWorld().CreateObject("Button", &area.GetTransform());
                cell.AddComponent<RectTransform>();
                cell.AddComponent<Image>();
                cell.AddComponent<Button>();
            }
            if (s > 0) area.SetActive(false);
        }
        canvas->UpdateLayout();
    }
    Runtime runtime{RuntimeOptions{0.02f}};
    Canvas* canvas = nullptr;
};

void BM_CanvasLayout(benchmark::State& state) {
    ButtonGrid ui(static_cast<int>(state.range(0)));
    for (auto _ : state) ui.canvas->UpdateLayout();
}
BENCHMARK(BM_CanvasLayout)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// One screen of 50 buttons shown and this many of them hidden.
void BM_CanvasLayoutHiddenScreens(benchmark::State& state) {
    ButtonGrid ui(50, 1 + static_cast<int>(state.range(0)));
    for (auto _ : state) ui.canvas->UpdateLayout();
}
BENCHMARK(BM_CanvasLayoutHiddenScreens)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    ButtonGrid ui(static_cast<int>(state.range(0)));
    const World& world = ui.runtime.GetWorld();
    for (auto _ : state) benchmark::DoNotOptimize(UiRaycaster::Raycast(world, {5, 1900}));
}
BENCHMARK(BM_HitTest)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
