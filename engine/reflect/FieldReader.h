#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/reflect/JsonPath.h"

namespace Engine {

class HandleBase;
class LayerNames;
class Object;
struct TemplateRef;

namespace Reflect {

// What a handle field may point at, for the reader that resolves it: an asset, a scene object,
// or a component of some type on a scene object.
struct HandleTarget {
    enum class Kind { Asset, SceneObject, Component };
    Kind kind;
    // "a WeaponData asset", "an object with a Runner component": for messages.
    std::string description;
    // The candidate itself when it is of the handle's type, else null.
    Object* (*match)(Object& candidate);
};

}  // namespace Reflect

// The context a JSON value is read in. Records (saved data, remote tuning) read leniently and
// ignore references; content reads strictly, names the file in its errors and resolves
// references in a second pass. Field operations see only this interface.
class FieldReader {
public:
    explicit FieldReader(bool strict) : m_strict(strict) {}
    virtual ~FieldReader() = default;

    // Strict readers refuse unknown keys and accept enumerator and layer names.
    bool Strict() const { return m_strict; }
    JsonPath& Path() { return m_path; }
    const JsonPath& Path() const { return m_path; }

    // Reports a problem at Path(); never returns.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;
    virtual void ReadHandle(const nlohmann::json& json, HandleBase& slot, const Reflect::HandleTarget& target) = 0;
    virtual void ReadTemplate(const nlohmann::json& json, TemplateRef& slot) = 0;
    // The names of the scene layers, for layer fields written by name; null when none are known.
    virtual const LayerNames* Layers() const { return nullptr; }

protected:
    JsonPath m_path;

private:
    bool m_strict;
};

}  // namespace Engine
