/*
 * Ends a completed level: the show event may first ask for an interstitial, then Show displays the
 * banked coins and, in the soft-launch stage, schedules BankReward after a short delay. The
 * meter's reports wait in m_RewardedCoin, together with their level index, until BankReward asks
 * RewardToBank for the amount. The pending routine in m_bank and the index in m_bankedLevel keep
 * repeated shows from banking a level twice, and Hide cancels a bank that has not run yet.
 */
#include "game/ui/screens/CompletedScreen.h"

#include "engine/reflect/Registration.h"
#include "game/ads/AdsManager.h"
#include "game/data/LocalVariables.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::CompletedScreen)

namespace Tarnel::UI {

namespace {

// The remote interstitial placement that shows one as the completed screen opens.
constexpr std::int32_t kFinishInterstitial = 0;

// With no current "Income" value the factor is 1, which leaves the coins as they are.
float CompletedIncomeFactor() { return IncrementalIdle::IncrementalManager::CurrentValue("Income").value_or(1.0f); }

// Also false when there are no local variables, so neither stage's reward step runs.
bool IsCompletedStage(Data::ProductionType stage) {
    const auto* local = Data::LocalVariables::Instance();
    return local && local->m_ProductionType == stage;
}

}  // namespace

void CompletedScreen::OnEnabled() {
    if (Engine::SceneObject* container = m_IncrementalsContainer.Get()) {
        const auto* remote = Data::Remote::RemoteVariables::Instance();
        container->SetActive(remote && remote->m_Parameters.m_LevelCompleteIncrementals);
    }
    LevelLoopScreen::OnEnabled();
    Core::UI::ListenToClicks(m_subscriptions, m_NextButton.Get(), [this] { OnClickNextBtn(); });
    // Both meter events feed the same store, so a later report replaces an earlier one; nothing is
    // banked here.
    if (ChanceMeter* meter = m_ChanceMeter.Get()) {
        auto store = [this](std::int64_t reward) { StoreReward(reward); };
        m_subscriptions.Listen(meter->onRewardClaimed, store, *meter);
        m_subscriptions.Listen(meter->onRewardCollected, store, *meter);
    }
}

void CompletedScreen::StoreReward(std::int64_t reward) {
    m_RewardedCoin = reward;
    // The level index marks which level the report belongs to: RewardToBank uses the amount only
    // while that level is still the current one.
    m_rewardedLevel = Managers::GameManager::CurrentLevelIndex();
}

std::int64_t CompletedScreen::RewardToBank() const {
    if (m_rewardedLevel == Managers::GameManager::CurrentLevelIndex()) return m_RewardedCoin;
    // No choice was made on this level's meter (a level completed without its panel): an older
    // report would pay another level's reward.
    return LevelReward();
}

std::int64_t CompletedScreen::LevelReward() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData) return 0;
    // The cast drops the fraction: 15 coins at a factor of 1.5 make 22.5 and give 22.
    return static_cast<std::int64_t>(static_cast<float>(playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value) *
                                     CompletedIncomeFactor());
}

void CompletedScreen::OnShowEvent(const Managers::EventParams*) {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (remote && remote->m_Parameters.m_InterPlacementId == kFinishInterstitial)
        if (auto* ads = Managers::AdsManager::Instance()) ads->ShowInterstitial();
    Show();
}

void CompletedScreen::Show() {
    Screen::Show();
    auto* playerData = Data::Local::PlayerData::Instance();
    if (CurrencyBar* bar = m_CurrencyBar.Get(); bar && playerData)
        bar->SetCurrencyText(playerData->m_Data.m_Currencies.m_Coin.m_Value);
    if (Engine::SceneObject* box = m_RewardBox.Get()) box->SetActive(true);

    if (!playerData || !IsCompletedStage(Data::ProductionType::SoftLaunch)) return;
    // A second show of the same level (the event raised again) finds the reward banked.
    if (m_bank || m_bankedLevel == Managers::GameManager::CurrentLevelIndex()) return;
    m_bank = CallAfter(kBankDelay, [this] { BankReward(); });
}

void CompletedScreen::Hide() {
    Screen::Hide();
    // Left before the reward was banked: the next-level step banks the level's coins instead,
    // and a late bank here would count them twice.
    if (m_bank) StopRoutine(m_bank);
    m_bank = 0;
}

void CompletedScreen::BankReward() {
    // The routine has fired, so its id is cleared before any return and Hide no longer tries to
    // stop it.
    m_bank = 0;
    auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData) return;
    const std::int64_t reward = RewardToBank();
    const std::int64_t before = playerData->m_Data.m_Currencies.m_Coin.m_Value;
    auto& inGame = playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value;
    // Only the gap between the chosen reward and the coins already collected is added: a reward of
    // 100 with 40 coins in the level passes 60.
    const float difference = static_cast<float>(reward) - static_cast<float>(inGame);
    playerData->IncreaseInGameCoin(static_cast<std::int32_t>(difference), "level_complete");
    playerData->SaveInGameCurrencies();
    // inGame is a reference into the player data, so this clears the level's coins themselves. It
    // has to come after SaveInGameCurrencies, which would otherwise find 0.
    inGame = 0;
    m_bankedLevel = Managers::GameManager::CurrentLevelIndex();
    playerData->MarkLevelRewardBanked();
    playerData->SaveData();

    Plugins::RewardAnimator::RewardAnimator* shower = m_RewardAnimator.Get();
    // The reward is banked by now, so a screen without an animator misses only the flying coins
    // and the counter's roll-up.
    if (!shower) return;
    shower->ShowAmount(reward);
    const std::int64_t after = playerData->m_Data.m_Currencies.m_Coin.m_Value;
    shower->StartAnim([bar = m_CurrencyBar, before, after] {
        if (bar) bar->UpdateCurrency(before, after);
    });
}

void CompletedScreen::StartRewardAndWait() {
    if (!IsCompletedStage(Data::ProductionType::Prototype)) return;
    Plugins::RewardAnimator::RewardAnimator* shower = m_RewardAnimator.Get();
    const auto* playerData = Data::Local::PlayerData::Instance();
    if (!shower || !playerData) return;
    const std::int64_t banked = playerData->m_Data.m_Currencies.m_Coin.m_Value;
    // With 200 banked, 50 in the level and a factor of 1.5, the total is 250 and the counter rolls
    // from 200 to 375.
    const auto total = static_cast<float>(banked + playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value);
    const auto target = static_cast<std::int64_t>(total * CompletedIncomeFactor());
    shower->StartAnim([bar = m_CurrencyBar, banked, target] { if (bar) bar->UpdateCurrency(banked, target); },
                      [box = m_RewardBox] { if (box) box->SetActive(true); });
}

void CompletedScreen::OnClickNextBtn() {
    UiAnalytics::Tapped("btn_nextlevel_tapped");
    if (auto* game = Managers::GameManager::Instance()) game->NextLevel();
}

}  // namespace Tarnel::UI
