#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/ContentReferences.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonPath.h"
#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeName.h"

namespace Engine {

class IdScope;

// The strict reading context of one content file: every problem is a ContentError naming the
// file and the JSON pointer, and references wait in ContentReferences for the second pass.
class ContentReader {
public:
    static constexpr bool kRejectUnknownKeys = true;

    // Without a scope (data-asset files) references to scene objects are refused.
    ContentReader(const std::string& file, ContentReferences& references, IdScope* scope)
        : m_file(&file), m_references(&references), m_scope(scope) {}

    JsonPath& Path() { return m_path; }
    const std::string& File() const { return *m_file; }
    IdScope* Scope() const { return m_scope; }
    ContentReferences& References() const { return *m_references; }
    [[noreturn]] void Fail(std::string_view problem) const;

    // Fails unless json is an object whose keys are all among `allowed` (what: "an object entry").
    void CheckObject(const nlohmann::json& json, std::string_view what,
                     std::initializer_list<std::string_view> allowed);

    // Reads a described object's fields strictly.
    template <class T>
    void ReadFields(const nlohmann::json& json, T& object) {
        JsonRead::ReadValue(json, object, *this);
    }

    template <class U>
    void ReadHandle(const nlohmann::json& json, Handle<U>& slot);
    void ReadTemplate(const nlohmann::json& json, TemplateRef& slot);

private:
    const std::string* m_file;
    ContentReferences* m_references;
    IdScope* m_scope;
    JsonPath m_path;
};

template <class U>
void ContentReader::ReadHandle(const nlohmann::json& json, Handle<U>& slot) {
    if (json.is_null()) {
        slot = nullptr;
        return;
    }
    if constexpr (std::is_base_of_v<DataAsset, U>) {
        if (!json.is_string()) JsonRead::Expected(*this, "the name of a data asset, or null", json);
        static const std::string expected = "a " + Reflect::ShortTypeName<U>() + " asset";
        m_references->AddAsset(json.get<std::string>(), expected,
                               [&slot](Object& target) {
                                   U* asset = dynamic_cast<U*>(&target);
                                   slot = asset;
                                   return asset != nullptr;
                               },
                               *m_file, m_path.ToString());
    } else {
        if (!json.is_string()) JsonRead::Expected(*this, "an object id, or null", json);
        if (!m_scope) Fail("a data asset cannot refer to a scene object");
        static const std::string expected = std::is_same_v<U, SceneObject>
                                                ? std::string("a scene object")
                                                : "an object with a " + Reflect::ShortTypeName<U>() + " component";
        m_references->AddObject(*m_scope, json.get<std::string>(), expected,
                                [&slot](Object& target) {
                                    auto& object = static_cast<SceneObject&>(target);
                                    if constexpr (std::is_same_v<U, SceneObject> || std::is_same_v<U, Object>) {
                                        slot = &object;
                                        return true;
                                    } else {
                                        for (const auto& component : object.Components())
                                            if (U* match = dynamic_cast<U*>(component.get())) {
                                                slot = match;
                                                return true;
                                            }
                                        return false;
                                    }
                                },
                                *m_file, m_path.ToString());
    }
}

}  // namespace Engine
