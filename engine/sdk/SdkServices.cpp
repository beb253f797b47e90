/*
 * Creates the outside services and replaces them as a run is set up. The constructor fills each
 * service pointer, so the getters work before Configure is called. Each replacement destroys the
 * service before it, so references taken from a getter earlier must not be used afterwards.
 */
#include "engine/sdk/SdkServices.h"

#include "engine/platform/Log.h"
#include "engine/sdk/FileRemoteConfig.h"
#include "engine/sdk/HttpRemoteConfig.h"
#include "engine/sdk/JsonAppAnalytics.h"
#include "engine/sdk/JsonAttribution.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/JsonPublisherAnalytics.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"

namespace Engine {

SdkServices::SdkServices()
    : m_remoteConfig(std::make_unique<FileRemoteConfig>()), m_ads(std::make_unique<LocalAdNetwork>(AdSettings{}, 0)) {
    SetEventSink(std::make_shared<RecordingEventSink>());
}

void SdkServices::Configure(const SdkSettings& settings, const std::filesystem::path& dataFolder, std::uint64_t seed) {
    if (settings.remoteConfigUrl) {
        m_remoteConfig = std::make_unique<HttpRemoteConfig>(*settings.remoteConfigUrl, settings.remoteConfigTimeout);
        Log::Get().Info("Remote configuration from " + *settings.remoteConfigUrl);
    } else {
        m_remoteConfig = std::make_unique<FileRemoteConfig>(settings.remoteConfigFile);
        Log::Get().Info(settings.remoteConfigFile ? "Remote configuration from " + settings.remoteConfigFile->string()
                                                  : std::string("No remote configuration: the shipped data is used"));
    }
    // A relative file name lands in dataFolder; an absolute one replaces the folder, as path
    // joining does.
    SetEventSink(std::make_shared<JsonLinesFile>(dataFolder / settings.analyticsFile));
    // The key is stored beside the network, which stays idle until it is passed to Initialize.
    SetAds(std::make_unique<LocalAdNetwork>(settings.ads, seed), settings.ads.appKey);
}

LocalAdNetwork* SdkServices::GetLocalAds() { return dynamic_cast<LocalAdNetwork*>(m_ads.get()); }

void SdkServices::SetAds(std::unique_ptr<AdNetwork> ads, std::string appKey) {
    m_ads = std::move(ads);
    m_adAppKey = std::move(appKey);
}

// Rebuilds all three reporting services around one sink. App analytics installed through
// SetAppAnalytics are replaced too, so they must be set after this call, and collection is on
// again.
void SdkServices::SetEventSink(std::shared_ptr<EventSink> sink) {
    m_publisherAnalytics = std::make_unique<JsonPublisherAnalytics>(sink);
    m_appAnalytics = std::make_unique<JsonAppAnalytics>(sink);
    m_attribution = std::make_unique<JsonAttribution>(std::move(sink));
}

}  // namespace Engine
