#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/RemoteConfig.h"

namespace Engine {

// A remote configuration for tests: answers the values it was given and the default otherwise,
// and remembers every question (key and default) in order.
class RecordingRemoteConfig final : public RemoteConfig {
public:
    struct Question {
        std::string key;
        std::string defaultValue;
    };

    void SetValue(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    const std::vector<Question>& Questions() const { return m_questions; }

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    std::map<std::string, std::string> m_values;
    std::vector<Question> m_questions;
};

}  // namespace Engine
