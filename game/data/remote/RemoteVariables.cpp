/*
 * Fills the tuning records from JSON text and writes them back to it. Text passes through the
 * slots in m_OutPuts, one for each key stem, and is then parsed into the typed records.
 * ForEachRecord pairs each stem with its record for both directions, so a new record has to be
 * added there to take part. Initialize decides whether remote configuration is asked at all.
 */
#include "game/data/remote/RemoteVariables.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/data/Records.h"
#include "engine/platform/AppVersion.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"

ENGINE_REGISTER_ASSET(Tarnel::Data::Remote::RemoteVariables)

namespace Tarnel::Data::Remote {

namespace {
constexpr const char* kRemoteTag = "RemoteVariables";

// What makes a well-formed record unusable; most records have no such rule.
template <class T>
std::string Unusable(const T&) {
    return {};
}
// Overload resolution prefers this plain function to the template, so only level lists get the
// extra check.
std::string Unusable(const LevelOrderData& _record) { return _record.Problem(); }
}

template <class F>
void RemoteVariables::ForEachRecord(F&& fn) {
    fn(ParametersKey, m_Parameters);
    fn(IncrementalKey, m_IncrementalData);
    fn(LevelOrderKey, m_LevelOrderData);
    fn(DirtyWeaponKey, m_DirtyWeaponData);
    fn(BossDataKey, m_BossData);
    fn(ChancemeterKey, m_ChancemeterData);
    fn(PopupKey, m_PopupData);
}

template <class T>
void RemoteVariables::ParseRecord(const std::string& _stem, const std::string& _keyName, T& _record) {
    const auto slot = std::ranges::find(m_OutPuts, _stem, &Core::Data::RemoteOutPut::m_Key);
    // SetOutput silently ignores a stem without a slot, so a missing slot first shows up here.
    if (slot == m_OutPuts.end()) {
        Core::Logger::LogError(kRemoteTag, "No output slot for the key " + _keyName + "; the asset's values are kept");
        return;
    }
    // Parsed into a fresh record: keys the text lacks take the construction defaults.
    T parsed;
    const auto read = Engine::Records::Read(slot->m_OutPut, parsed);
    if (!read) {
        Core::Logger::LogError(kRemoteTag, "Remote record " + _keyName + " is malformed (" + read.error +
                                         "); the asset's values are kept");
        return;
    }
    if (const std::string problem = Unusable(parsed); !problem.empty()) {
        Core::Logger::LogError(kRemoteTag, "Remote record " + _keyName + " cannot be used (" + problem +
                                         "); the asset's values are kept");
        return;
    }
    // Assigned only after both checks, so a rejected text never leaves the record half replaced.
    _record = std::move(parsed);
}

void RemoteVariables::ParseAll(const std::string& _keySuffix) {
    ForEachRecord([this, &_keySuffix](const std::string& stem, auto& record) {
        ParseRecord(stem, stem + _keySuffix, record);
    });
}

void RemoteVariables::LoadFromRemote() {
    std::string version = Engine::AppVersion();
    // Version 1.4.2 gives the suffix "_1_4_2", so each app version reads its own set of keys.
    std::ranges::replace(version, '.', '_');
    const std::string keySuffix = "_" + version;

    // The fallbacks are taken from the records as they stand now, so a second call would fall back
    // to the values the first one loaded.
    std::vector<std::string> fallbacks;
    ForEachRecord([&fallbacks](const std::string&, const auto& record) { fallbacks.push_back(Engine::Records::Write(record)); });

    auto& remoteConfig = Engine::Runtime::Get().GetSdk().GetRemoteConfig();
    std::size_t index = 0;
    ForEachRecord([&](const std::string& stem, const auto&) {
        // index matches fallbacks to stems by position alone, which holds because both passes use
        // the same fixed order.
        SetOutput(stem, remoteConfig.GetString(stem + keySuffix, fallbacks[index++]));
    });
    ParseAll(keySuffix);
    m_IsReady = true;
}

std::string RemoteVariables::GetOutPut(const std::string& _key) const {
    const auto slot = std::ranges::find(m_OutPuts, _key, &Core::Data::RemoteOutPut::m_Key);
    return slot == m_OutPuts.end() ? std::string() : slot->m_OutPut;
}

void RemoteVariables::SetOutput(const std::string& _key, const std::string& _json) {
    const auto slot = std::ranges::find(m_OutPuts, _key, &Core::Data::RemoteOutPut::m_Key);
    if (slot != m_OutPuts.end()) slot->m_OutPut = _json;
}

// The empty suffix only affects log messages, which then name the bare stem; the slots are always
// looked up by stem.
void RemoteVariables::JsonToData() { ParseAll(""); }

void RemoteVariables::DataToJson() {
    ForEachRecord([this](const std::string& stem, const auto& record) { SetOutput(stem, Engine::Records::Write(record)); });
}

void RemoteVariables::Initialize() {
    // Cleared first, so that the flag stays false while the records are being replaced.
    m_IsReady = false;
    if (m_UseRemote)
        LoadFromRemote();
    else
        m_IsReady = true;
}

}  // namespace Tarnel::Data::Remote
