#include "engine/data/ContentReader.h"

#include "engine/data/ContentError.h"

namespace Engine {

void ContentReader::Fail(std::string_view problem) const {
    throw ContentError(*m_file, m_path.ToString(), std::string(problem));
}

void ContentReader::CheckObject(const nlohmann::json& json, std::string_view what,
                                std::initializer_list<std::string_view> allowed) {
    if (!json.is_object()) JsonRead::Expected(*this, what, json);
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (auto name : allowed) known = known || key == name;
        if (known) continue;
        std::string list;
        for (auto name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
        JsonPathStep step(m_path, std::string_view(key));
        Fail("unknown key '" + key + "' in " + std::string(what) + " (allowed: " + list + ")");
    }
}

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
