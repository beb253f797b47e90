#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

// A scripted input source: events at given times of real time. Tests and bots build one in
// code or load it from JSON; with a fixed frame time a timeline replays to the same frame.
// An event is delivered in the first frame whose real time has reached its time.
//
// JSON: {"events": [ {"time": 0.1, "type": "down", "finger": 0, "position": {"x": 540, "y": 400}},
//                    {"time": 0.2, "type": "move", "finger": 0, "position": {"x": 600, "y": 400}},
//                    {"time": 0.3, "type": "up", "finger": 0},
//                    {"time": 0.4, "type": "keydown", "key": "F1"}, {"time": 0.5, "type": "keyup", "key": "F1"},
//                    {"time": 1.0, "type": "drag", "finger": 0, "from": {"x": 100, "y": 500},
//                     "to": {"x": 900, "y": 500}, "duration": 0.5, "step": 0.02} ]}
// "finger" defaults to 0; "step" of a drag defaults to 0.02 s.
class InputTimeline final : public InputSource {
public:
    InputTimeline& Down(double time, int finger, glm::vec2 position);
    InputTimeline& Move(double time, int finger, glm::vec2 position);
    InputTimeline& Up(double time, int finger);
    InputTimeline& KeyDown(double time, Key key);
    InputTimeline& KeyUp(double time, Key key);
    // Down at `from` at `start`, then a move every `step` seconds along the straight line, the
    // last one reaching `to` at start + duration; the finger lifts one step later.
    InputTimeline& Drag(int finger, glm::vec2 from, glm::vec2 to, double start, double duration, double step);
    InputTimeline& Add(double time, const InputEvent& event);

    // Throws std::runtime_error naming `sourceName`, the JSON pointer and what was expected.
    static InputTimeline Parse(std::string_view json, const std::string& sourceName);
    static InputTimeline Load(const std::filesystem::path& path);

    void Collect(double realTime, std::vector<InputEvent>& out) override;
    bool Finished() const { return m_next >= m_events.size(); }
    // The time of the last event (0 for an empty timeline).
    double Duration() const { return m_events.empty() ? 0.0 : m_events.back().time; }

private:
    struct TimedEvent {
        double time;
        InputEvent event;
    };
    std::vector<TimedEvent> m_events;  // by time; events at the same time keep their order
    std::size_t m_next = 0;
};

}  // namespace Engine
