#pragma once

#include <string>

#include "engine/reflect/FieldKinds.h"

namespace Engine {

// A field naming a template object: the template's file under the templates folder, without
// ".json" ("Weapons/Bullet"). Empty when no template is set.
struct TemplateRef {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace Engine

// A template field: its name, which content resolves against the template folder.
template <>
struct Engine::Reflect::CustomFieldOps<Engine::TemplateRef> {
    static const FieldOps kOps;
    static constexpr bool kReference = true;
};
