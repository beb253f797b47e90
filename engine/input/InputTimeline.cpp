/*
 * Builds a list of timed input events and hands them out as real time passes. Parse checks JSON
 * records through TimelineReader, which calls the same building methods that code can call
 * directly; all of these end in Add, which picks each event's place in the list. Collect moves
 * m_next forward over the list, so an event is delivered once. Bad input throws, so a caller never
 * receives a half-read timeline.
 */
#include "engine/input/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/reflect/JsonText.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

// Frame times are sums of floats; an event at 0.1 s must not slip to the frame after 0.1.
constexpr double kTimelineTimeTolerance = 1e-6;

// Checks the records and names the faulty spot in its errors. The `pointer` arguments hold the
// JSON pointer of the value being read and serve only for those messages.
class TimelineReader {
public:
    explicit TimelineReader(const std::string& sourceName) : m_source(sourceName) {}

    // Always throws, so callers can use a value right after checking it. A missing time in the
    // third event reads like: run.json: /events/2: missing "time".
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw std::runtime_error(m_source + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem);
    }

    // The result refers into the parsed document and is valid only as long as that document.
    const nlohmann::json& Member(const nlohmann::json& record, const std::string& pointer, const char* key) const {
        const auto it = record.find(key);
        if (it == record.end()) Fail(pointer, std::string("missing \"") + key + "\"");
        return *it;
    }

    // Zero passes unless `positive` is set, as it is for a drag's step.
    double Number(const nlohmann::json& value, const std::string& pointer, bool positive = false) const {
        if (!value.is_number()) Fail(pointer, "expected a number, got " + value.dump());
        const double number = value.get<double>();
        if (number < 0.0 || (positive && number == 0.0))
            Fail(pointer, std::string("expected a ") + (positive ? "positive" : "non-negative") + " number, got " +
                              value.dump());
        return number;
    }

    int FingerIndex(const nlohmann::json& record, const std::string& pointer) const {
        const auto it = record.find("finger");
        if (it == record.end()) return 0;
        // A number written as 1.0 is refused as well, since JSON parsing makes it a float.
        if (!it->is_number_integer() || it->get<int>() < 0)
            Fail(pointer + "/finger", "expected a finger index (0 or more), got " + it->dump());
        return it->get<int>();
    }

    // Coordinates may be negative, unlike the values read by Number. Errors name the exact axis,
    // such as /events/0/position/x.
    glm::vec2 Position(const nlohmann::json& record, const std::string& pointer, const char* key) const {
        const auto& value = Member(record, pointer, key);
        const std::string at = pointer + "/" + key;
        if (!value.is_object()) Fail(at, "expected {\"x\": ..., \"y\": ...}, got " + value.dump());
        const auto coordinate = [&](const char* axis) {
            const auto& c = Member(value, at, axis);
            if (!c.is_number()) Fail(at + "/" + axis, "expected a number, got " + c.dump());
            return c.get<float>();
        };
        return {coordinate("x"), coordinate("y")};
    }

    Key KeyOf(const nlohmann::json& record, const std::string& pointer) const {
        const auto& value = Member(record, pointer, "key");
        // A value that is not a string becomes an empty optional, so it ends in the same error as
        // an unknown name.
        const auto key = value.is_string() ? KeyFromName(value.get<std::string>()) : std::nullopt;
        if (!key || *key == Key::Unknown)
            Fail(pointer + "/key", "expected a key name such as \"F1\", \"Space\" or \"A\", got " + value.dump());
        return *key;
    }

    void Event(const nlohmann::json& record, const std::string& pointer, InputTimeline& timeline) const {
        if (!record.is_object()) Fail(pointer, "expected an event object, got " + record.dump());
        const double time = Number(Member(record, pointer, "time"), pointer + "/time");
        const auto& typeValue = Member(record, pointer, "type");
        // A type that is not a string is turned into its JSON text; it then matches no branch and
        // shows up in the final error.
        const std::string type = typeValue.is_string() ? typeValue.get<std::string>() : typeValue.dump();
        if (type == "down") {
            timeline.Down(time, FingerIndex(record, pointer), Position(record, pointer, "position"));
        } else if (type == "move") {
            timeline.Move(time, FingerIndex(record, pointer), Position(record, pointer, "position"));
        } else if (type == "up") {
            timeline.Up(time, FingerIndex(record, pointer));
        } else if (type == "keydown") {
            timeline.KeyDown(time, KeyOf(record, pointer));
        } else if (type == "keyup") {
            timeline.KeyUp(time, KeyOf(record, pointer));
        } else if (type == "drag") {
            const double duration = Number(Member(record, pointer, "duration"), pointer + "/duration");
            const auto step = record.find("step");
            timeline.Drag(FingerIndex(record, pointer), Position(record, pointer, "from"),
                          Position(record, pointer, "to"), time, duration,
                          step == record.end() ? 0.02 : Number(*step, pointer + "/step", true));
        } else {
            Fail(pointer + "/type", "expected one of down, move, up, keydown, keyup, drag; got \"" + type + "\"");
        }
    }

private:
    // A reference, so the name passed to the constructor must outlive the reader.
    const std::string& m_source;
};

}  // namespace

InputTimeline& InputTimeline::Add(double time, const InputEvent& event) {
    // upper_bound finds the place after events of equal time, so those keep the order in which
    // they were added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                                     [](double t, const TimedEvent& e) { return t < e.time; });
    // An event added for a moment already played is delivered in the next frame.
    const auto next = m_events.begin() + static_cast<std::ptrdiff_t>(m_next);
    // Inserting before m_next would shift a delivered event into the undelivered part, to be sent
    // again, while the new one was skipped. With three events delivered, an earlier time goes in
    // at index 3.
    m_events.insert(std::max(at, next), {time, event});
    return *this;
}

InputTimeline& InputTimeline::Down(double time, int finger, glm::vec2 position) {
    return Add(time, InputEvent::Down(finger, position));
}
InputTimeline& InputTimeline::Move(double time, int finger, glm::vec2 position) {
    return Add(time, InputEvent::Move(finger, position));
}
InputTimeline& InputTimeline::Up(double time, int finger) { return Add(time, InputEvent::Up(finger)); }
InputTimeline& InputTimeline::KeyDown(double time, Key key) { return Add(time, InputEvent::KeyPress(key)); }
InputTimeline& InputTimeline::KeyUp(double time, Key key) { return Add(time, InputEvent::KeyRelease(key)); }

InputTimeline& InputTimeline::Drag(int finger, glm::vec2 from, glm::vec2 to, double start, double duration,
                                   double step) {
    Down(start, finger, from);
    // The step is fitted to the duration: 0.1 s with a step of 0.03 gives 3 moves about 0.033 s
    // apart. There is at least one move, so a duration of 0 still reaches `to`.
    const int moves = step > 0.0 ? std::max(1, static_cast<int>(std::lround(duration / step))) : 1;
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // Time and place are computed from `i` rather than summed up, so rounding errors do not
        // build up over a long drag.
        Move(start + duration * i / moves, finger, from + (to - from) * t);
    }
    // The lift comes one step after the last move, so that listeners see the last move.
    return Up(start + duration + (step > 0.0 ? step : 0.0), finger);
}

void InputTimeline::Collect(double realTime, std::vector<InputEvent>& out) {
    // A frame takes everything that is due, so a slow frame delivers several events at once and
    // loses none. The list is read in order, and the first event still in the future ends the
    // loop.
    while (m_next < m_events.size() && m_events[m_next].time <= realTime + kTimelineTimeTolerance)
        out.push_back(m_events[m_next++].event);
}

InputTimeline InputTimeline::Parse(std::string_view json, const std::string& sourceName) {
    const TimelineReader reader(sourceName);
    nlohmann::json root;
    if (std::string error; !JsonText::Parse(json, root, error))
        throw std::runtime_error(sourceName + ": not valid JSON: " + error);
    std::string pointer;
    const nlohmann::json* events = &root;
    // A bare list is accepted as well as an object with "events"; the pointer prefix follows,
    // giving /3 or /events/3 in errors.
    if (root.is_object()) {
        events = &reader.Member(root, "", "events");
        pointer = "/events";
    }
    if (!events->is_array()) reader.Fail(pointer, "expected a list of events");
    InputTimeline timeline;
    for (std::size_t i = 0; i < events->size(); ++i)
        reader.Event((*events)[i], pointer + "/" + std::to_string(i), timeline);
    return timeline;
}

InputTimeline InputTimeline::Load(const std::filesystem::path& path) {
    const auto file = Files::ReadAll(path);
    // A file that cannot be read throws the same exception type as bad content, so callers need
    // only one handler.
    if (!file) throw std::runtime_error(file.error);
    return Parse(file.text, path.string());
}

}  // namespace Engine
