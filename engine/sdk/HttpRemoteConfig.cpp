#include "engine/sdk/HttpRemoteConfig.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/StopRequest.h"

namespace Engine {

namespace {

// How often the watch over a fetch looks at the clock and for a stop request.
constexpr std::chrono::milliseconds kWatchStep{20};

// Ends a fetch that runs past its deadline or outlives a stop request: the library bounds each
// connect and each read, not the whole exchange, so a server sending a byte at a time could
// hold the boot for ever. Shutting the socket down makes the blocked read return at once.
class FetchWatch {
public:
    enum class Verdict { None, Expired, Stopped };

    FetchWatch(httplib::Client& client, std::chrono::milliseconds timeout)
        : m_deadline(std::chrono::steady_clock::now() + timeout), m_thread([this, &client] { Watch(client); }) {}
    ~FetchWatch() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    FetchWatch(const FetchWatch&) = delete;
    FetchWatch& operator=(const FetchWatch&) = delete;

    Verdict Result() {
        std::lock_guard lock(m_mutex);
        return m_verdict;
    }

private:
    void Watch(httplib::Client& client) {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            if (m_verdict == Verdict::None) {
                if (StopRequest::Requested())
                    m_verdict = Verdict::Stopped;
                else if (std::chrono::steady_clock::now() >= m_deadline)
                    m_verdict = Verdict::Expired;
            }
            // Repeated until the fetch returns: a stop that lands before the request is under
            // way has nothing to shut yet.
            if (m_verdict != Verdict::None) client.stop();
            m_wake.wait_for(lock, kWatchStep);
        }
    }

    const std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    Verdict m_verdict = Verdict::None;
    std::thread m_thread;  // last: it starts once the rest is set up
};

}  // namespace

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

    std::string body;
    bool tooLarge = false;
    httplib::Result result{nullptr, httplib::Error::Unknown};
    FetchWatch::Verdict verdict = FetchWatch::Verdict::None;
    {
        FetchWatch watch(client, m_timeout);
        result = client.Get(path, [&](const char* data, std::size_t length) {
            if (body.size() + length > kMaxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        verdict = watch.Result();
    }
    const std::string defaults = "; every key answers its default";
    if (verdict == FetchWatch::Verdict::Stopped) {
        Log::Get().Warning("Remote configuration " + m_url + " was not awaited: the game was asked to stop" + defaults);
        return {};
    }
    if (verdict == FetchWatch::Verdict::Expired) {
        Log::Get().Warning("Remote configuration " + m_url + " did not answer within " +
                           std::to_string(m_timeout.count()) + " ms" + defaults);
        return {};
    }
    if (tooLarge) {
        Log::Get().Warning("Remote configuration " + m_url + " sent more than " + std::to_string(kMaxBodyBytes) +
                           " bytes" + defaults);
        return {};
    }
    if (!result) {
        Log::Get().Warning("Remote configuration " + m_url + " did not answer (" + httplib::to_string(result.error()) +
                           ")" + defaults);
        return {};
    }
    if (result->status != 200) {
        Log::Get().Warning("Remote configuration " + m_url + " answered HTTP " + std::to_string(result->status) +
                           defaults);
        return {};
    }
    return RemoteConfigDocument::Parse(body, m_url);
}

}  // namespace Engine
