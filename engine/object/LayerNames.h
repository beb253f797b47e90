#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The names a project gives its 32 scene layers, so that content can say "Player" instead of 8.
class LayerNames {
public:
    static constexpr int kCount = 32;

    // A name already given to another layer is refused (false).
    bool Set(int layer, std::string name);
    std::optional<int> Find(std::string_view name) const;
    // Empty for an unnamed layer.
    const std::string& NameOf(int layer) const;
    // "Default (0), Player (8)": for messages.
    std::string List() const;

private:
    std::array<std::string, kCount> m_names;
};

}  // namespace Engine
