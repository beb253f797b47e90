#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/bars/CurrencyBar.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// After a completed level: shows the banked coins and, in the soft-launch stage, banks the
// level's reward; its next button moves the loop on to the next level.
class CompletedScreen : public LevelLoopScreen<CompletedScreen> {
public:
    static constexpr float kBankDelay = 0.05f;

    Engine::Handle<CurrencyBar> m_CurrencyBar;
    Engine::Handle<Engine::SceneObject> m_RewardBox;
    Engine::Handle<Engine::SceneObject> m_IncrementalsContainer;  // the upgrade buttons
    std::int64_t m_RewardedCoin = 0;                               // the reward to bank
    Engine::Handle<Engine::Button> m_NextButton;                   // clicks OnClickNextBtn

    CompletedScreen()
        : LevelLoopScreen(Managers::EventNames::kLevelCompleteStart, Managers::EventNames::kLevelCompleteEnd) {}

    void OnClickNextBtn();

    void Show() override;
    void Hide() override;

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(CompletedScreen, (Core::UI::Screen<CompletedScreen>),
                         (m_CurrencyBar, m_RewardBox, m_IncrementalsContainer, m_RewardedCoin, m_NextButton), (), ())

private:
    void BankReward();

    Engine::RoutineId m_bank = 0;
};

}  // namespace Tarnel::UI
