#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/data/TemplateRef.h"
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
    Engine::TemplateRef m_RefMoneyIncome;  // a floating income label; none: only the burst shows income
    Engine::Handle<Engine::SceneObject> m_MoneyIncomeContainer;  // holds the floating income labels
    Engine::Handle<Engine::SceneObject> m_CurrencyBarPoint;      // where income labels fly to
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

    // Coins earned at `constraint` (a pick-up, a broken obstacle): a burst flies from there and,
    // while the display is up, a "+ N$" label flies to the coin counter and credits the coins when
    // it lands; otherwise the coins are credited when the burst's particles have ended, or at once
    // without a burst. The burst's credit does not depend on the display staying up.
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
                         (m_RefMoneyIncome, m_MoneyIncomeContainer, m_CurrencyBarPoint, m_CurrencyBar, m_BossUIController, m_MoneyParticle, m_MoneyParticleContainer, m_StageBar,
                          m_IncreaseCoinButton, m_DecreaseCoinButton, m_CompleteLevelButton, m_FailLevelButton,
                          m_FinishLevelButton),
                         (), ())

protected:
    void OnShowEvent(const Managers::EventParams* params) override;
    void OnHideEvent(const Managers::EventParams* params) override;

private:
    // Sends a label with the coins from the screen point `from`; false when none can fly.
    bool FlyIncomeLabel(std::int32_t income, const glm::vec3& from);
};

}  // namespace Tarnel::UI
