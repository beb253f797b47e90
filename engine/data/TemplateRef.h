#pragma once

#include <string>

namespace Engine {

// A field naming a template object: the template's file under the templates folder, without
// ".json" ("Weapons/Bullet"). Empty when no template is set.
struct TemplateRef {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace Engine
