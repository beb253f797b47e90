#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <memory>

#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventSink.h"
#include "engine/sdk/PublisherAnalytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine {

class LocalAdNetwork;

// The outside services of one run, reached by the game through Runtime::GetSdk(). Until the app
// configures them, remote configuration answers every default, reports are kept in memory
// (tests read them by installing a RecordingEventSink) and the ad network has no key, so no ad
// ever loads.
class SdkServices {
public:
    SdkServices();

    // The app's set-up: the remote configuration the settings name, reports to the analytics file,
    // the local ad network as the settings make it, its fills drawn from the run's seed.
    void Configure(const SdkSettings& settings, const std::filesystem::path& dataFolder, std::uint64_t seed = 0);

    void SetRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig) { m_remoteConfig = std::move(remoteConfig); }
    // Every report (publisher, app analytics, attribution) goes to this sink from now on.
    void SetEventSink(std::shared_ptr<EventSink> sink);

    // App analytics of its own, apart from the sink's (tests of its dependency check).
    void SetAppAnalytics(std::unique_ptr<AppAnalytics> appAnalytics) { m_appAnalytics = std::move(appAnalytics); }
    // Before anything listens to the ad network: its listeners are not moved over.
    void SetAds(std::unique_ptr<AdNetwork> ads, std::string appKey);
    // Called by the frame loop once a frame: the ad network's answers arrive there.
    void Advance(float realSeconds) { m_ads->Advance(realSeconds); }

    RemoteConfig& GetRemoteConfig() { return *m_remoteConfig; }
    PublisherAnalytics& GetPublisherAnalytics() { return *m_publisherAnalytics; }
    AppAnalytics& GetAppAnalytics() { return *m_appAnalytics; }
    Attribution& GetAttribution() { return *m_attribution; }
    AdNetwork& GetAds() { return *m_ads; }
    // The ad network when it is the local one (a window draws its ads); null otherwise.
    LocalAdNetwork* GetLocalAds();
    // The key the ad network is to be started with (empty when none is configured).
    const std::string& AdAppKey() const { return m_adAppKey; }

private:
    std::unique_ptr<RemoteConfig> m_remoteConfig;
    std::unique_ptr<PublisherAnalytics> m_publisherAnalytics;
    std::unique_ptr<AppAnalytics> m_appAnalytics;
    std::unique_ptr<Attribution> m_attribution;
    std::unique_ptr<AdNetwork> m_ads;
    std::string m_adAppKey;
};

}  // namespace Engine
