#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class DebugOptionKind { Int, UInt, Float, Bool, Color, Action };

// One tester's setting of the debug panel: a value of its kind, held as text, with a range (for
// whole numbers, when min < max) or a step (how far the panel's buttons move it). Setting it
// calls `apply` with the new value; an action has no value and `apply` runs it.
struct DebugOption {
    std::string category;
    std::string name;  // what the panel shows, unique within the category
    DebugOptionKind kind = DebugOptionKind::Int;
    std::string value;  // the default until a tester sets it
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;
    std::function<void(const std::string&)> apply;

    std::string Path() const { return category + "/" + name; }
    bool HasRange() const { return min < max; }
};

}  // namespace Engine
