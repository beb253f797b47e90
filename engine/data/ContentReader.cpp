/*
 * Checks the shape of content JSON and reads its references. Handles are not filled at once: a
 * request with a callback goes to m_references and the slot is set when that is resolved. Errors
 * carry the file and the current JSON path, which JsonPathStep extends as reading goes deeper.
 */
#include "engine/data/ContentReader.h"

#include <algorithm>
#include <vector>

#include "engine/data/ContentError.h"
#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"

namespace Engine {

void ContentReader::Fail(std::string_view problem) const {
    throw ContentError(*m_file, m_path.ToString(), std::string(problem));
}

void ContentReader::CheckObject(const nlohmann::json& json, std::string_view what,
                                std::initializer_list<std::string_view> allowed) {
    // For callers that only want the keys checked; the values found are thrown away.
    std::vector<const nlohmann::json*> unused(allowed.size());
    CheckObject(json, what, std::span(allowed.begin(), allowed.size()), unused);
}

// Matches the object's keys against `allowed` and leaves each value at the same index in `found`,
// which must be at least as long. The pointers lead into `json` and last only as long as it does.
void ContentReader::CheckObject(const nlohmann::json& json, std::string_view what,
                                std::span<const std::string_view> allowed, std::span<const nlohmann::json*> found) {
    if (!json.is_object()) JsonRead::Expected(*this, what, json);
    // A key that is absent stays null: with type and fields allowed, {"fields": {}} gives null at
    // 0 and the value at 1.
    std::fill(found.begin(), found.end(), nullptr);
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
        std::size_t i = 0;
        while (i < allowed.size() && key != allowed[i]) ++i;
        if (i < allowed.size()) {
            found[i] = &value;
            continue;
        }
        std::string list;
        for (auto name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
        // The step makes the error point at the unknown key itself.
        JsonPathStep step(m_path, std::string_view(key));
        Fail("unknown key '" + key + "' in " + std::string(what) + " (allowed: " + list + ")");
    }
}

// Null clears the slot at once; a name or id is only noted here. The callbacks hold `slot` and
// `target` by reference, so both must stay in place until the references are resolved.
void ContentReader::ReadHandle(const nlohmann::json& json, HandleBase& slot, const Reflect::HandleTarget& target) {
    using Kind = Reflect::HandleTarget::Kind;
    if (json.is_null()) {
        slot.SetToken(nullptr);
        return;
    }
    if (target.kind == Kind::Asset) {
        if (!json.is_string()) JsonRead::Expected(*this, "the name of a data asset, or null", json);
        m_references->AddAsset(json.get<std::string>(), target.description,
                               [&slot, &target](Object& candidate) {
                                   // A candidate of the wrong type empties the slot and returns
                                   // false, which marks the reference as unmatched.
                                   Object* match = target.match(candidate);
                                   slot.SetToken(match ? match->Token() : nullptr);
                                   return match != nullptr;
                               },
                               *m_file, m_path.ToString());
        // The file and path are passed along as text because the reader has moved on by the time a
        // reference is resolved.
        return;
    }
    if (!json.is_string()) JsonRead::Expected(*this, "an object id, or null", json);
    // Object ids have meaning only within a scope, so without one there is nothing to look them up
    // in.
    if (!m_scope) Fail("a data asset cannot refer to a scene object");
    m_references->AddObject(*m_scope, json.get<std::string>(), target.description,
                            [&slot, &target](Object& candidate) {
                                auto& object = static_cast<SceneObject&>(candidate);
                                if (target.kind == Kind::SceneObject) {
                                    slot.SetToken(object.Token());
                                    return true;
                                }
                                // The id names an object, yet the slot wants a component: the
                                // first one that matches, in the object's order, is taken.
                                for (const auto& component : object.Components())
                                    if (Object* match = target.match(*component)) {
                                        slot.SetToken(match ? match->Token() : nullptr);
                                        return true;
                                    }
                                return false;
                            },
                            *m_file, m_path.ToString());
}

// The name is stored right away. The reference is added without a callback, so nothing is written
// to the slot through it later.
void ContentReader::ReadTemplate(const nlohmann::json& json, TemplateRef& slot) {
    if (json.is_null()) {
        slot = {};
        return;
    }
    if (!json.is_string()) JsonRead::Expected(*this, "the name of a template, or null", json);
    slot.name = json.get<std::string>();
    m_references->AddTemplate(slot.name, *m_file, m_path.ToString());
}

}  // namespace Engine
