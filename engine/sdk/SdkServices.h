#pragma once

#include <filesystem>
#include <memory>

#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventSink.h"
#include "engine/sdk/PublisherAnalytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine {

// The outside services of one run, reached by the game through Runtime::GetSdk(). Until the app
// configures them, remote configuration answers every default and reports are kept in memory
// (tests read them by installing a RecordingEventSink).
class SdkServices {
public:
    SdkServices();

    // The app's set-up: the remote configuration the settings name, reports to the analytics file.
    void Configure(const SdkSettings& settings, const std::filesystem::path& dataFolder);

    void SetRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig) { m_remoteConfig = std::move(remoteConfig); }
    // Every report (publisher, app analytics, attribution) goes to this sink from now on.
    void SetEventSink(std::shared_ptr<EventSink> sink);

    RemoteConfig& GetRemoteConfig() { return *m_remoteConfig; }
    PublisherAnalytics& GetPublisherAnalytics() { return *m_publisherAnalytics; }
    AppAnalytics& GetAppAnalytics() { return *m_appAnalytics; }
    Attribution& GetAttribution() { return *m_attribution; }

private:
    std::unique_ptr<RemoteConfig> m_remoteConfig;
    std::unique_ptr<PublisherAnalytics> m_publisherAnalytics;
    std::unique_ptr<AppAnalytics> m_appAnalytics;
    std::unique_ptr<Attribution> m_attribution;
};

}  // namespace Engine
