#include "game/core/utilities/Utilities.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/core/utilities/RoutineStarter.h"

namespace Tarnel::Core::Utilities {

namespace {

constexpr std::array<const char*, 6> kSuffixes{"", "K", "M", "B", "T", "Q"};

Engine::Routine WaitThenCall(float delay, std::function<void()> action) {
    co_await Engine::WaitSeconds{delay};
    action();
}

// The thousands group of a number, from the single-precision logarithm as the display always
// has been (so 999999 stays in the K group). Groups past the table stay in its last group
// rather than indexing past it.
int Group(float value) {
    if (!(value > 0.0f)) return 0;
    const int group = static_cast<int>(std::log10(value) / 3.0f);
    if (group < 0) return 0;
    return group < static_cast<int>(kSuffixes.size()) ? group : static_cast<int>(kSuffixes.size()) - 1;
}

// Pattern "0.#" (or "#" when `integerOnly`): rounded half away from zero, a zero decimal dropped.
std::string Format(double value, bool integerOnly) {
    char text[64];
    if (integerOnly) {
        const double rounded = std::round(value);
        if (rounded == 0.0) return {};
        std::snprintf(text, sizeof text, "%.0f", rounded);
        return text;
    }
    const double tenths = std::round(value * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(text, sizeof text, "%.0f", tenths / 10.0);
    else
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

std::string ShortForm(float value, bool hashWithoutSuffix) {
    const int group = Group(value);
    const double shown = static_cast<double>(value) / std::pow(10.0, 3 * group);
    return Format(shown, hashWithoutSuffix && group == 0) + kSuffixes[static_cast<std::size_t>(group)];
}

}  // namespace

void DelayedCall(float delay, std::function<void()> _action) {
    RoutineStarter::Start(WaitThenCall(delay, std::move(_action)), "Delayed Call");
}

std::string GetPrettyValue(std::int64_t _number) {
    return ShortForm(static_cast<float>(_number), false);
}

std::string GetPrettyValue(float _number) { return ShortForm(_number, true); }

}  // namespace Tarnel::Core::Utilities

namespace Tarnel::Core::Utilities {

Engine::Renderer& ChangeMaterial(Engine::Renderer& target, Engine::Material* _mat, std::size_t index) {
    std::vector<Engine::Material*> own = target.Materials();
    if (index >= own.size()) {
        Engine::Log::Get().Error("[Utilities] ChangeMaterial: '" + target.ObjectName() + "' has " +
                                 std::to_string(own.size()) + " material slots, no slot " + std::to_string(index));
        return target;
    }
    std::vector<Engine::Handle<Engine::Material>> slots(own.begin(), own.end());
    slots[index] = _mat;
    target.SetSharedMaterials(std::move(slots));
    return target;
}

}  // namespace Tarnel::Core::Utilities
