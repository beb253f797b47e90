#include "engine/sdk/HttpRemoteConfig.h"

#include <httplib.h>

#include "engine/platform/Log.h"

namespace Engine {

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::chrono::milliseconds timeout)
    : m_url(std::move(url)), m_timeout(timeout) {}

std::string HttpRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
    if (!m_document) m_document = Fetch();
    return m_document->Find(key).value_or(defaultValue);
}

RemoteConfigDocument HttpRemoteConfig::Fetch() const {
    const auto schemeEnd = m_url.find("://");
    const auto pathStart = m_url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    const std::string origin = m_url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : m_url.substr(pathStart);

    httplib::Client client(origin);
    if (!client.is_valid()) {
        Log::Get().Error("Remote configuration URL " + m_url + " is not usable; every key answers its default");
        return {};
    }
    client.set_connection_timeout(m_timeout);
    client.set_read_timeout(m_timeout);
    client.set_write_timeout(m_timeout);
    const auto result = client.Get(path);
    if (!result) {
        Log::Get().Warning("Remote configuration " + m_url + " did not answer (" + httplib::to_string(result.error()) +
                           "); every key answers its default");
        return {};
    }
    if (result->status != 200) {
        Log::Get().Warning("Remote configuration " + m_url + " answered HTTP " + std::to_string(result->status) +
                           "; every key answers its default");
        return {};
    }
    return RemoteConfigDocument::Parse(result->body, m_url);
}

}  // namespace Engine
