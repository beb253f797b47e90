#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "game/boss/BossUIController.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/bars/CurrencyBar.h"
#include "game/ui/bars/StageBar.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Engine {
class Transform;
}

namespace Tarnel::UI {

// The heads-up display while a level is played: the level's coins and level label, the coin
// bursts that fly to the counter, and the debug console's shortcuts.
class GameScreen : public LevelLoopScreen<GameScreen> {
public:
    Engine::Handle<Engine::SceneObject> m_MoneyIncomeContainer;  // holds the floating income labels
    Engine::Handle<CurrencyBar> m_CurrencyBar;
    Engine::Handle<BossUIController> m_BossUIController;  // the boss fight's interface
    Engine::Handle<Engine::ParticleEmitter> m_MoneyParticle;  // a switched-off burst, copied for each income
    Engine::Handle<Engine::SceneObject> m_MoneyParticleContainer;
    Engine::Handle<StageBar> m_StageBar;
    // The debug console's buttons, when the layout has them.
    Engine::Handle<Engine::Button> m_IncreaseCoinButton;
    Engine::Handle<Engine::Button> m_DecreaseCoinButton;
    Engine::Handle<Engine::Button> m_CompleteLevelButton;
    Engine::Handle<Engine::Button> m_FailLevelButton;
    Engine::Handle<Engine::Button> m_FinishLevelButton;

    GameScreen() : LevelLoopScreen(Managers::EventNames::kPlayStart, Managers::EventNames::kPlayEnd) {}

    // Coins earned at `constraint` (a pick-up, a broken obstacle): a burst flies from there and
    // the coins are credited when its particles have ended; without a burst, at once. The credit
    // does not depend on the display staying up.
    void CreateMoneyIncome(std::int32_t income, Engine::Transform& constraint);

    // The remote switch between the swipe and the tap variant of the boss finish.
    static bool m_isSwipeActive();
    // Shows or hides the boss fight's press hint of the current variant.
    void ActiveTapAndHold(bool _bool);

    void OnClickIncreaseCoin();
    void OnClickDecreaseCoin();
    void OnClickCompleteLevel();
    void OnClickFailLevel();
    void OnClickFinishLevel();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(GameScreen, (Core::UI::Screen<GameScreen>),
                         (m_MoneyIncomeContainer, m_CurrencyBar, m_BossUIController, m_MoneyParticle, m_MoneyParticleContainer, m_StageBar,
                          m_IncreaseCoinButton, m_DecreaseCoinButton, m_CompleteLevelButton, m_FailLevelButton,
                          m_FinishLevelButton),
                         (), ())

protected:
    void OnShowEvent(const Managers::EventParams* params) override;
    void OnHideEvent(const Managers::EventParams* params) override;
};

}  // namespace Tarnel::UI
