/*
 * Sums frame rates over an interval of unscaled time, so slow motion does not stretch the
 * interval, then updates the average, the median and the label.
 */
#include "game/debug/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Debug::FPSDisplay)

namespace Tarnel::Debug {

void FPSDisplay::ResetMedianAndAverage() {
    median = 0.0f;
    average = 0.0f;
}

void FPSDisplay::OnStart() {
    if (auto* label = GetSceneObject().GetComponent<Engine::TextLabel>()) m_label = *label;
    timeleft = updateInterval;
}

void FPSDisplay::OnFrame() {
    const Engine::Time& time = GetWorld().GetTime();
    const float frame = time.UnscaledDelta();
    // A frame of no length (the first of a run) has no rate.
    if (frame <= 0.0f) return;
    timeleft -= frame;
    // Averages the frames' rates, not frames over time: at normal speed, frames of 10 and 30 ms
    // give 100 and 33.3, so 66.7.
    accum += time.TimeScale() / frame;
    ++frames;
    if (timeleft > 0.0f) return;
    const float rate = accum / static_cast<float>(frames);
    currentFPS = rate;
    average += (std::fabs(rate) - average) * 0.1f;
    const float sign = rate >= median ? 1.0f : -1.0f;
    // Steps towards the rate without passing it: with an average of 60 and a learn rate of 0.05, a
    // median of 50 moves by 3.
    median += sign * std::fmin(average * medianLearnrate, std::fabs(rate - median));
    const float shown = showMedian ? median : rate;
    if (Engine::TextLabel* label = m_label.Get()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f FPS (%.1f ms)", static_cast<double>(shown),
                      1000.0 / static_cast<double>(shown));
        label->SetText(text);
    }
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace Tarnel::Debug
