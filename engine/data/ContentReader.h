#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/ContentReferences.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/JsonFieldReader.h"

namespace Engine {

class IdScope;

// The strict reading context of one content file: every problem is a ContentError naming the
// file and the JSON pointer, and references wait in ContentReferences for the second pass.
class ContentReader final : public FieldReader {
public:
    // Without a scope (data-asset files) references to scene objects are refused.
    ContentReader(const std::string& file, ContentReferences& references, IdScope* scope,
                  const LayerNames* layers = nullptr)
        : FieldReader(true), m_file(&file), m_references(&references), m_scope(scope), m_layers(layers) {}

    const std::string& File() const { return *m_file; }
    IdScope* Scope() const { return m_scope; }
    ContentReferences& References() const { return *m_references; }
    [[noreturn]] void Fail(std::string_view problem) const override;
    const LayerNames* Layers() const override { return m_layers; }

    // Fails unless json is an object whose keys are all among `allowed` (what: "an object entry").
    void CheckObject(const nlohmann::json& json, std::string_view what,
                     std::initializer_list<std::string_view> allowed);
    // The same check, also handing out the members in one walk: found[i] is the member named
    // allowed[i], or null when json has none.
    void CheckObject(const nlohmann::json& json, std::string_view what, std::span<const std::string_view> allowed,
                     std::span<const nlohmann::json*> found);

    // Reads a described object's fields strictly.
    template <class T>
    void ReadFields(const nlohmann::json& json, T& object) {
        JsonRead::ReadValue(json, object, *this);
    }

    void ReadHandle(const nlohmann::json& json, HandleBase& slot, const Reflect::HandleTarget& target) override;
    void ReadTemplate(const nlohmann::json& json, TemplateRef& slot) override;

private:
    const std::string* m_file;
    ContentReferences* m_references;
    IdScope* m_scope;
    const LayerNames* m_layers;
};

}  // namespace Engine
