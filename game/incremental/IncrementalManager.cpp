#include "game/incremental/IncrementalManager.h"

#include <algorithm>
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

Data::Local::IncrementalProperty SavedLevel(const IncrementalProperty& _property, std::int32_t _levelIndex) {
    Data::Local::IncrementalProperty saved;
    saved.m_Id = _property.m_Id;
    saved.m_LevelIndex = _levelIndex;
    return saved;
}

}  // namespace

std::vector<IncrementalProperty>& IncrementalManager::RemoteProperties() const {
    return RemoteVariables::Instance()->m_IncrementalData.m_List;
}

std::vector<Data::Local::IncrementalProperty>& IncrementalManager::SavedLevels() const {
    return PlayerData::Instance()->m_Data.m_IncrementalData.m_Data;
}

void IncrementalManager::ListenToUpgrades(Engine::Subscriptions& subscriptions,
                                          std::function<void(const std::string&, const IncrementalValue&)> listener) {
    if (IncrementalManager* manager = Instance())
        subscriptions.Listen(manager->onPropertyUpgraded, std::move(listener), *manager);
}

void IncrementalManager::Init() {
    auto& saved = SavedLevels();
    auto& remote = RemoteProperties();
    if (saved.empty())
        for (const auto& property : remote) saved.push_back(SavedLevel(property, 0));

    for (const auto& entry : saved) {
        IncrementalProperty* property = nullptr;
        for (auto& candidate : remote)
            if (candidate.m_Id == entry.m_Id) {
                property = &candidate;
                break;
            }
        if (!property) continue;
        // A table that shrank remotely below a saved level would make every read of the current
        // value invalid: the player keeps the highest level the table still has.
        const std::int32_t last = std::max<std::int32_t>(0, static_cast<std::int32_t>(property->m_Values.size()) - 1);
        property->m_CurrentValueIndex = std::clamp(entry.m_LevelIndex, 0, last);
        if (property->m_CurrentValueIndex != entry.m_LevelIndex)
            Core::Logger::LogWarning(ObjectName(), "Saved level " + std::to_string(entry.m_LevelIndex) + " of " +
                                                       entry.m_Id + " is outside its table; level " +
                                                       std::to_string(property->m_CurrentValueIndex) + " is used");
    }
}

IncrementalProperty* IncrementalManager::GetProperty(const std::string& _propertyId) {
    for (auto& property : RemoteProperties())
        if (property.m_Id == _propertyId) return &property;
    LogPropertyNotFound(_propertyId);
    return nullptr;
}

void IncrementalManager::LogPropertyNotFound(const std::string& _propertyId) const {
    Core::Logger::LogError(ObjectName(), "Property Not Found (" + _propertyId + ")");
}

void IncrementalManager::IncrementValue(const std::string& _propertyId, bool _isRewarded) {
    IncrementValue(_propertyId, _isRewarded, RemoteVariables::Instance()->m_Parameters.m_FreeIncrementValue);
}

void IncrementalManager::IncrementValue(const std::string& _propertyId, bool _isRewarded, std::int32_t _countIndex) {
    IncrementalProperty* property = GetProperty(_propertyId);
    if (!property) return;
    PlayerData& playerData = *PlayerData::Instance();
    const std::int64_t balance = playerData.m_Data.m_Currencies.m_Coin.m_Value;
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
        playerData.DecreaseCoin(next->m_Cost, "incremental_" + _propertyId + "_payout");
        property->IncrementValue();
    }
    UpdatePlayerData();
    onPropertyUpgraded.Raise(_propertyId, property->GetValue(property->m_CurrentValueIndex));
}

void IncrementalManager::UpdatePlayerData() {
    auto& saved = SavedLevels();
    saved.clear();
    for (const auto& property : RemoteProperties())
        saved.push_back(SavedLevel(property, property.m_CurrentValueIndex));
}

}  // namespace Tarnel::IncrementalIdle
