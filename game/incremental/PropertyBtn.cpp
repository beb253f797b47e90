/*
 * Keeps an upgrade button in step with its property and turns clicks into upgrades. UpdateState
 * looks the property up afresh, writes the labels and picks one look; that look then decides what
 * the next click does. A click either buys at once or asks for a rewarded ad whose callbacks come
 * back to the same button later. Both ways end in IncrementValue, which leaves the upgrade to the
 * manager and judges the outcome by whether the level index moved.
 */
#include "game/incremental/PropertyBtn.h"

#include <cstdint>
#include <optional>

#include "engine/reflect/Registration.h"
#include "engine/sdk/ParameterSet.h"
#include "game/ads/AdsManager.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/incremental/IncrementalManager.h"
#include "game/obstacles/NumberText.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::PropertyBtn)

namespace Tarnel::UI {

namespace {

IncrementalIdle::IncrementalProperty* FindUpgradeProperty(const std::string& id) {
    auto* manager = IncrementalIdle::IncrementalManager::Instance();
    return manager ? manager->GetProperty(id) : nullptr;
}

std::int32_t FreeUpgradeSteps() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    return remote ? remote->m_Parameters.m_FreeIncrementValue : 0;
}

// Unset entries are skipped, so a layout may leave any label out.
void SetLabels(const std::vector<Engine::Handle<Engine::TextLabel>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->SetText(text);
}

}  // namespace

void PropertyBtn::OnEnabled() { Core::UI::ListenToClicks(m_subscriptions, m_Btn.Get(), [this] { OnClick(); }); }

void PropertyBtn::OnStart() { UpdateState(); }

void PropertyBtn::OnFrame() {
    if (m_AutoUpdate) UpdateState();
}

void PropertyBtn::OnClick() {
    // The look on screen decides, not a fresh comparison with the balance: the click does what the
    // button offered when UpdateState last ran. An unset free look counts as inactive and leads to
    // buying.
    const Engine::SceneObject* free = m_FreeState.Get();
    if (!free || !free->ActiveSelf()) {
        IncrementValue(false);
        return;
    }
    auto* ads = Managers::AdsManager::Instance();
    if (!ads) return;
    // The ad answers frames later: the callbacks hold a handle, and skip and failure pass their
    // own (empty-handed) answers, so that no earlier request's stored callbacks answer this one.
    const Engine::Handle<PropertyBtn> self(*this);
    // Skipped and failed ads grant nothing; they only redraw the button, and do nothing if it is
    // gone by then.
    const auto refresh = [self] {
        if (PropertyBtn* button = self.Get()) button->UpdateState();
    };
    ads->ShowRewarded(
        "upgrade_" + m_PropertyId, std::nullopt,
        [self] {
            if (PropertyBtn* button = self.Get()) button->IncrementValue(true);
        },
        refresh, refresh);
}

void PropertyBtn::IncrementValue(bool _isRewarded) {
    auto* manager = IncrementalIdle::IncrementalManager::Instance();
    const IncrementalIdle::IncrementalProperty* property = FindUpgradeProperty(m_PropertyId);
    if (!manager || !property) return;
    // The manager's IncrementValue returns nothing, so the index is compared before and after the
    // call to learn whether a level was gained.
    const std::int32_t before = property->m_CurrentValueIndex;
    manager->IncrementValue(m_PropertyId, _isRewarded);
    // Only a level that was gained is celebrated and reported: a refused step (no coins, the
    // top reached) is no upgrade.
    if (property->m_CurrentValueIndex != before) {
        if (m_PropertyId == "Level") Managers::EventManager::TriggerEvent(Managers::EventNames::kLevelUpIncremental);
        // The index counts from 0 and the reported level from 1: reaching index 4 reports 5, the
        // same number the level label shows.
        UiAnalytics::Report("upgrade_" + m_PropertyId,
                            Engine::ParameterSet().Set("incremental_level", property->m_CurrentValueIndex + 1));
    }
    // With m_AutoUpdate set, OnFrame redraws the button anyway.
    if (!m_AutoUpdate) UpdateState();
}

void PropertyBtn::UpdateState() {
    const IncrementalIdle::IncrementalProperty* property = FindUpgradeProperty(m_PropertyId);
    if (!property) return;  // stays as laid out; the manager has said which id is missing
    // This must come before any GetValue call, which would throw on an empty table.
    if (!property->HasLevels()) {
        ShowMaximum();
        return;
    }
    const auto next = property->GetNextValue();
    // At the top there is no next level, so the labels fall back to the level already reached. The
    // reference may point into next, which therefore has to stay alive for the rest of the method.
    const IncrementalIdle::IncrementalValue& shown = next ? *next : property->GetValue(property->m_CurrentValueIndex);
    UpdateCostTexts(m_PrettyValue ? Core::Utilities::GetPrettyValue(shown.m_Cost) : std::to_string(shown.m_Cost));
    UpdateValueTexts("+" + RunnerGenerator::DefaultNumber(shown.m_Value));
    // Price and value belong to the next level but this number to the reached one: at index 0 the
    // label says 1 beside the price of table entry 1.
    UpdateLevelTexts("等级 " + std::to_string(property->m_CurrentValueIndex + 1));
    if (!next) {
        ShowMaximum();
        return;
    }
    // Undoes the disabling by ShowMaximum, in case the button showed its maximum look earlier.
    if (Core::UI::CoreButton* button = m_Btn.Get()) button->SetInteractable(true);
    const auto* playerData = Data::Local::PlayerData::Instance();
    const std::int64_t coins = playerData ? playerData->m_Data.m_Currencies.m_Coin.m_Value : 0;
    // Having exactly the price is enough: at a cost of 100, 100 coins show the valid look and 99
    // the free one. Without player data the balance counts as 0.
    SetStates(coins < shown.m_Cost ? m_FreeState.Get() : m_ValidState.Get());
}

void PropertyBtn::ShowMaximum() {
    SetStates(m_MaxState.Get());
    if (Core::UI::CoreButton* button = m_Btn.Get()) button->SetInteractable(false);
}

void PropertyBtn::SetStates(Engine::SceneObject* _stateObj) {
    // A null _stateObj matches no look, so all that are set get switched off.
    for (const auto* state : {&m_ValidState, &m_InValidState, &m_FreeState, &m_MaxState})
        if (Engine::SceneObject* look = state->Get()) look->SetActive(look == _stateObj);
}

void PropertyBtn::UpdateCostTexts(const std::string& _text) { SetLabels(m_CostTexts, _text); }

void PropertyBtn::UpdatePropertyNameTexts(const std::string& _text) { SetLabels(m_PropertyNameTexts, _text); }

void PropertyBtn::UpdateValueTexts(const std::string& _text) { SetLabels(m_ValueTexts, _text); }

void PropertyBtn::UpdateLevelTexts(const std::string& _text) {
    SetLabels(m_LevelTexts, _text);
    if (Engine::TextLabel* free = m_FreeIncrementText.Get()) free->SetText("+" + std::to_string(FreeUpgradeSteps()));
}

}  // namespace Tarnel::UI
