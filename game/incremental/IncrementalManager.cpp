/*
 * Keeps upgrade levels in step between the remote tables, which hold the values and costs, and the
 * player data, which holds an id and a level index per upgrade. Init copies the saved levels into
 * the tables' m_CurrentValueIndex, and from then on reads and upgrades work on that field.
 * IncrementValue charges for one step or grants several, rebuilds the saved records from the
 * tables and then tells the listeners. Both data instances must exist before Init runs, because
 * the accessors dereference them directly.
 */
#include "game/incremental/IncrementalManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"

ENGINE_REGISTER_COMPONENT(Tarnel::IncrementalIdle::IncrementalManager)

namespace Tarnel::IncrementalIdle {

using Data::Local::PlayerData;
using Data::Remote::RemoteVariables;

namespace {

// Only the id and the level are saved; values and costs stay in the remote table, so a changed
// table takes effect for existing players.
Data::Local::IncrementalProperty SavedLevel(const IncrementalProperty& _property, std::int32_t _levelIndex) {
    Data::Local::IncrementalProperty saved;
    saved.m_Id = _property.m_Id;
    saved.m_LevelIndex = _levelIndex;
    return saved;
}

}  // namespace

// Hands out the live list, not a copy: changing m_CurrentValueIndex through it changes the level
// the whole game reads.
std::vector<IncrementalProperty>& IncrementalManager::RemoteProperties() const {
    return RemoteVariables::Instance()->m_IncrementalData.m_List;
}

std::vector<Data::Local::IncrementalProperty>& IncrementalManager::SavedLevels() const {
    return PlayerData::Instance()->m_Data.m_IncrementalData.m_Data;
}

// Without a manager instance the listener is not registered, so call this once the manager exists.
void IncrementalManager::ListenToUpgrades(Engine::Subscriptions& subscriptions,
                                          std::function<void(const std::string&, const IncrementalValue&)> listener) {
    if (IncrementalManager* manager = Instance())
        subscriptions.Listen(manager->onPropertyUpgraded, std::move(listener), *manager);
}

void IncrementalManager::Init() {
    auto& saved = SavedLevels();
    auto& remote = RemoteProperties();
    // A player with no saved levels gets a record at level 0 for each remote property.
    if (saved.empty())
        for (const auto& property : remote) saved.push_back(SavedLevel(property, 0));

    // A saved id that the remote list lacks is skipped, and a property with no saved record keeps
    // the index it arrived with.
    for (const auto& entry : saved) {
        auto property = std::ranges::find(remote, entry.m_Id, &IncrementalProperty::m_Id);
        if (property != remote.end()) property->m_CurrentValueIndex = entry.m_LevelIndex;
    }
    // A table that shrank or emptied remotely, or a remote record carrying a level past its own
    // table, would make every read of the current value invalid: each property keeps the highest
    // level its table still has, and an empty table is left out of the game, told once here.
    for (auto& property : remote) {
        if (!property.HasLevels()) {
            Core::Logger::LogWarning(ObjectName(), "The table of " + property.m_Id +
                                                       " has no levels: its upgrade is left out");
            property.m_CurrentValueIndex = 0;
            continue;
        }
        const std::int32_t last = static_cast<std::int32_t>(property.m_Values.size()) - 1;
        // With a table of 5 levels, a saved index of 7 becomes 4 and -1 becomes 0.
        const std::int32_t reached = std::clamp(property.m_CurrentValueIndex, 0, last);
        if (reached != property.m_CurrentValueIndex)
            Core::Logger::LogWarning(ObjectName(), "Level index " + std::to_string(property.m_CurrentValueIndex) +
                                                       " of " + property.m_Id + " is outside its table of " +
                                                       std::to_string(last + 1) + " levels; level index " +
                                                       std::to_string(reached) + " is used");
        property.m_CurrentValueIndex = reached;
    }
}

// The pointer leads into the remote list itself, so it must not be kept across a change to that
// list.
IncrementalProperty* IncrementalManager::GetProperty(const std::string& _propertyId) {
    auto& remote = RemoteProperties();
    if (auto found = std::ranges::find(remote, _propertyId, &IncrementalProperty::m_Id); found != remote.end())
        return &*found;
    // Readers ask every frame; one line per missing id says it all.
    if (m_reportedMissing.insert(_propertyId).second)
        Core::Logger::LogError(ObjectName(), "Property Not Found (" + _propertyId + ")");
    return nullptr;
}

// An empty result covers a missing manager, an unknown id and an empty table alike, so callers
// need one fallback for all three.
std::optional<float> IncrementalManager::CurrentValue(const std::string& _propertyId) {
    IncrementalManager* manager = Instance();
    if (!manager) return std::nullopt;
    const IncrementalProperty* property = manager->GetProperty(_propertyId);
    if (!property || !property->HasLevels()) return std::nullopt;
    return property->GetCurrentValue().m_Value;
}

// The step count from the remote parameters matters only for a rewarded upgrade; a paid one takes
// a single step.
void IncrementalManager::IncrementValue(const std::string& _propertyId, bool _isRewarded) {
    IncrementValue(_propertyId, _isRewarded, RemoteVariables::Instance()->m_Parameters.m_FreeIncrementValue);
}

void IncrementalManager::IncrementValue(const std::string& _propertyId, bool _isRewarded, std::int32_t _countIndex) {
    IncrementalProperty* property = GetProperty(_propertyId);
    if (!property) return;
    PlayerData& playerData = *PlayerData::Instance();
    const std::int64_t balance = playerData.m_Data.m_Currencies.m_Coin.m_Value;
    // Looked up before any charge, so an upgrade already at its top level costs nothing and raises
    // no event.
    const auto next = property->GetNextValue();
    if (!next) {
        Engine::Log::Get().Info("Max Level (" + _propertyId + ")");
        return;
    }
    if (_isRewarded) {
        // Steps past the top each log and fail; the ones taken stand.
        for (std::int32_t step = 0; step < _countIndex; ++step) property->IncrementValue();
    } else {
        // Compared as 32-bit floats, as the shipped balance check does: equal is affordable.
        if (static_cast<float>(next->m_Cost) > static_cast<float>(balance)) {
            Engine::Log::Get().Info("Insufficient Coin (" + _propertyId + ")");
            return;
        }
        // The cost is that of the level about to be reached, so the payment comes before the step
        // that moves the index.
        playerData.DecreaseCoin(next->m_Cost, "incremental_" + _propertyId + "_payout");
        property->IncrementValue();
    }
    // The records are rebuilt before the event, so a listener finds the new level in the player
    // data too. The event is raised once, with the final value, however many steps were granted.
    UpdatePlayerData();
    onPropertyUpgraded.Raise(_propertyId, property->GetValue(property->m_CurrentValueIndex));
}

// The records are replaced as a whole, which also drops those whose id is no longer in the remote
// list. This changes the player data in memory and does not itself call SaveData.
void IncrementalManager::UpdatePlayerData() {
    auto& saved = SavedLevels();
    saved.clear();
    for (const auto& property : RemoteProperties())
        saved.push_back(SavedLevel(property, property.m_CurrentValueIndex));
}

}  // namespace Tarnel::IncrementalIdle
