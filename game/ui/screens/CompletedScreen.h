#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/bars/CurrencyBar.h"
#include "game/ui/meter/ChanceMeter.h"
#include "game/ui/reward/RewardAnimator.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// After a completed level: shows the banked coins and, in the soft-launch stage, banks the reward
// chosen on the multiplier meter while coins fly to the counter; its next button moves the loop
// on to the next level.
class CompletedScreen : public LevelLoopScreen<CompletedScreen> {
public:
    static constexpr float kBankDelay = 0.05f;

    Engine::Handle<ChanceMeter> m_ChanceMeter;
    ENGINE_NOTE(CompletedScreen, m_ChanceMeter, "the level-end panel's meter, whose reported reward is banked", "")
    Engine::Handle<Plugins::RewardAnimator::RewardAnimator> m_RewardAnimator;
    ENGINE_NOTE(CompletedScreen, m_RewardAnimator, "the coins that fly to the counter as the reward is banked", "")
    Engine::Handle<CurrencyBar> m_CurrencyBar;
    Engine::Handle<Engine::SceneObject> m_RewardBox;
    Engine::Handle<Engine::SceneObject> m_IncrementalsContainer;  // the upgrade buttons
    std::int64_t m_RewardedCoin = 0;
    ENGINE_STATE(CompletedScreen, m_RewardedCoin, "the reward the meter reported last")
    Engine::Handle<Engine::Button> m_NextButton;  // clicks OnClickNextBtn

    CompletedScreen()
        : LevelLoopScreen(Managers::EventNames::kLevelCompleteStart, Managers::EventNames::kLevelCompleteEnd) {}

    void OnClickNextBtn();
    // The prototype stage's shower: the counter rolls up to the banked and the level's coins
    // times the income while the coins fly; nothing is banked. Other stages do nothing.
    void StartRewardAndWait();
    // The reward banked for the current level: the meter's report of this level, else the
    // level's own reward.
    std::int64_t RewardToBank() const;
    // The level's coins times the "Income" upgrade: the meter's plain reward.
    static std::int64_t LevelReward();

    void Show() override;
    void Hide() override;

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(CompletedScreen, (Core::UI::Screen<CompletedScreen>),
                         (m_ChanceMeter, m_RewardAnimator, m_CurrencyBar, m_RewardBox, m_IncrementalsContainer,
                          m_RewardedCoin, m_NextButton),
                         (), ())

private:
    void OnShowEvent(const Managers::EventParams* params) override;
    void StoreReward(std::int64_t reward);
    void BankReward();

    Engine::RoutineId m_bank = 0;
    std::optional<std::int32_t> m_rewardedLevel;  // the level index the meter reported for
    std::optional<std::int32_t> m_bankedLevel;    // the level index whose reward this screen banked
};

}  // namespace Tarnel::UI
