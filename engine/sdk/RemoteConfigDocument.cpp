/*
 * Flattens one JSON object into a map from key to text. Text that does not parse, or a root that
 * is not an object, is logged and gives an empty document, so Find then has no value for any key.
 */
#include "engine/sdk/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonText.h"
#include "engine/platform/Log.h"

namespace Engine {

RemoteConfigDocument RemoteConfigDocument::Parse(const std::string& text, const std::string& sourceName) {
    RemoteConfigDocument document;
    nlohmann::ordered_json root;
    if (std::string error; !JsonText::Parse(text, root, error)) {
        Log::Get().Error("Remote configuration " + sourceName + " is not valid JSON (" + error +
                         "); every key answers its default");
        return document;
    }
    if (!root.is_object()) {
        Log::Get().Error("Remote configuration " + sourceName + " must be a JSON object of keys, got " +
                         root.type_name() + "; every key answers its default");
        return document;
    }
    // The members 5 and "5" both give the text 5. A null member gives the text null, so its key is
    // still found.
    for (const auto& [key, value] : root.items())
        document.m_values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return document;
}

std::optional<std::string> RemoteConfigDocument::Find(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

}  // namespace Engine
