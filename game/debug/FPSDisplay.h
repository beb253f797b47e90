/*
 * Holds the settings, running sums and results of a frame rate counter. OnStart takes the label
 * and starts the countdown; OnFrame fills accum and frames until timeleft runs out, then publishes
 * the results and begins a new interval.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/TextLabel.h"

namespace Tarnel::Debug {

// The frame rate on the text label of its own object: every updateInterval seconds the rate of
// that interval (or a smoothed median) as "60.00 FPS (16.7 ms)".
class FPSDisplay : public Engine::Component {
public:
    float updateInterval = 0.5f;
    ENGINE_NOTE(FPSDisplay, updateInterval, "time between label updates", "s")
    bool showMedian = false;
    // Only chooses what the label shows; the median is worked out either way.
    ENGINE_NOTE(FPSDisplay, showMedian, "show the smoothed median instead of the last interval's rate", "")
    float medianLearnrate = 0.05f;
    // At an average of 60, the default lets the median move by at most 3 per interval.
    ENGINE_NOTE(FPSDisplay, medianLearnrate, "how fast the median follows, as a share of the average", "")
    float accum = 0.0f;
    ENGINE_STATE(FPSDisplay, accum, "the interval's summed rates")
    std::int32_t frames = 0;
    ENGINE_STATE(FPSDisplay, frames, "the interval's frames")
    float timeleft = 0.0f;
    ENGINE_STATE(FPSDisplay, timeleft, "seconds left in the interval")
    float currentFPS = 0.0f;
    ENGINE_STATE(FPSDisplay, currentFPS, "the last interval's rate")
    float median = 0.0f;
    ENGINE_STATE(FPSDisplay, median, "the smoothed median rate")
    float average = 0.0f;
    // Moves a tenth of the way to each new rate: from 0, two intervals at 60 give 6 and then 11.4.
    ENGINE_STATE(FPSDisplay, average, "the smoothed average rate")

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage();

    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(FPSDisplay, (Engine::Component),
                         (updateInterval, showMedian, medianLearnrate, accum, frames, timeleft, currentFPS, median,
                          average),
                         (), ())

private:
    // Empty when the object has no label; the rates are still measured then.
    Engine::Handle<Engine::TextLabel> m_label;
};

}  // namespace Tarnel::Debug
