#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/haptics/Haptics.h"

namespace Engine {

// Headless runs and tests: every request is written down instead of felt. Only the latest
// kMaxRecords are kept, so that a long bot run does not grow without end; Count() says how many
// came in all.
class RecordingHaptics final : public Haptics {
public:
    struct Record {
        std::string kind;  // "preset", "transient", "continuous", "update", "stop", "pattern"
        HapticType type = HapticType::Selection;
        float intensity = 0.0f;
        float sharpness = 0.0f;
        float seconds = 0.0f;  // a continuous vibration's length, or a pattern's
        bool allowRumble = false;
        int controllerId = -1;
        bool repeat = false;
    };
    static constexpr std::size_t kMaxRecords = 4096;

    void Preset(HapticType type, bool allowRumble, int controllerId) override;
    void Transient(float intensity, float sharpness, bool allowRumble, int controllerId) override;
    void StartContinuous(float intensity, float sharpness, float seconds, bool allowRumble, int controllerId) override;
    void UpdateContinuous(float intensity, float sharpness) override;
    void StopContinuous() override;
    void Pattern(const HapticPattern& pattern, bool repeat, bool allowRumble, int controllerId) override;

    const std::deque<Record>& Records() const { return m_records; }
    std::size_t Count() const { return m_count; }
    void Clear() { m_records.clear(); }

private:
    void Add(Record record);

    std::deque<Record> m_records;
    std::size_t m_count = 0;
};

}  // namespace Engine
