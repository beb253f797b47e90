/*
 * Writes each haptic request down as a record instead of sending it to a device. The overrides
 * fill in just the fields their request carries, leave the rest at the defaults, and pass the
 * record to Add.
 */
#include "engine/haptics/RecordingHaptics.h"

#include <numeric>

namespace Engine {

void RecordingHaptics::Add(Record record) {
    // Counts dropped records too: after 5000 requests the count is 5000 while the latest 4096
    // remain.
    ++m_count;
    m_records.push_back(std::move(record));
    if (m_records.size() > kMaxRecords) m_records.pop_front();
}

void RecordingHaptics::Preset(HapticType type, bool allowRumble, int controllerId) {
    Add({.kind = "preset", .type = type, .allowRumble = allowRumble, .controllerId = controllerId});
}

void RecordingHaptics::Transient(float intensity, float sharpness, bool allowRumble, int controllerId) {
    Add({.kind = "transient", .intensity = intensity, .sharpness = sharpness, .allowRumble = allowRumble,
         .controllerId = controllerId});
}

void RecordingHaptics::StartContinuous(float intensity, float sharpness, float seconds, bool allowRumble,
                                       int controllerId) {
    Add({.kind = "continuous", .intensity = intensity, .sharpness = sharpness, .seconds = seconds,
         .allowRumble = allowRumble, .controllerId = controllerId});
}

void RecordingHaptics::UpdateContinuous(float intensity, float sharpness) {
    Add({.kind = "update", .intensity = intensity, .sharpness = sharpness});
}

void RecordingHaptics::StopContinuous() { Add({.kind = "stop"}); }

void RecordingHaptics::Pattern(const HapticPattern& pattern, bool repeat, bool allowRumble, int controllerId) {
    // Length of a single pass, even when the pattern repeats: 0.1, 0.2 and 0.1 give 0.4, an empty
    // pattern 0. The float start value matters, as an int would truncate every partial sum.
    const float seconds = std::accumulate(pattern.m_Durations.begin(), pattern.m_Durations.end(), 0.0f);
    Add({.kind = "pattern", .seconds = seconds, .allowRumble = allowRumble, .controllerId = controllerId,
         .repeat = repeat});
}

}  // namespace Engine
