/*
 * Answers from the given values or the default, noting each question.
 */
#include "engine/sdk/RecordingRemoteConfig.h"

namespace Engine {

std::string RecordingRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
    // Recorded before the lookup, so defaulted and repeated questions are listed too.
    m_questions.push_back({key, defaultValue});
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

}  // namespace Engine
