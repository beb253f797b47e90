#include "game/ui/screens/CompletedScreen.h"

#include "engine/reflect/Registration.h"
#include "game/data/LocalVariables.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::CompletedScreen)

namespace Tarnel::UI {

void CompletedScreen::OnEnabled() {
    if (Engine::SceneObject* container = m_IncrementalsContainer.Get()) {
        const auto* remote = Data::Remote::RemoteVariables::Instance();
        container->SetActive(remote && remote->m_Parameters.m_LevelCompleteIncrementals);
    }
    LevelLoopScreen::OnEnabled();
    Core::UI::ListenToClicks(m_subscriptions, m_NextButton.Get(), [this] { OnClickNextBtn(); });
}

void CompletedScreen::Show() {
    Screen::Show();
    auto* playerData = Data::Local::PlayerData::Instance();
    if (CurrencyBar* bar = m_CurrencyBar.Get(); bar && playerData)
        bar->SetCurrencyText(playerData->m_Data.m_Currencies.m_Coin.m_Value);
    if (Engine::SceneObject* box = m_RewardBox.Get()) box->SetActive(true);

    const auto* local = Data::LocalVariables::Instance();
    if (!playerData || !local || local->m_ProductionType != Data::ProductionType::SoftLaunch) return;
    // The game has no multiplier meter to choose a reward on yet: the level's own coins are the
    // choice, multiplied by the "Income" upgrade.
    const float income = IncrementalIdle::IncrementalManager::CurrentValue("Income").value_or(1.0f);
    m_RewardedCoin =
        static_cast<std::int64_t>(static_cast<float>(playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value) * income);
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
    m_bank = 0;
    auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData) return;
    auto& inGame = playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value;
    const float difference = static_cast<float>(m_RewardedCoin) - static_cast<float>(inGame);
    playerData->IncreaseInGameCoin(static_cast<std::int32_t>(difference), "level_complete");
    playerData->SaveInGameCurrencies();
    inGame = 0;
    playerData->MarkLevelRewardBanked();
    playerData->SaveData();
}

void CompletedScreen::OnClickNextBtn() {
    UiAnalytics::Tapped("btn_nextlevel_tapped");
    if (auto* game = Managers::GameManager::Instance()) game->NextLevel();
}

}  // namespace Tarnel::UI
