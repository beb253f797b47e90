#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/bars/LevelBar.h"
#include "game/ui/bars/StageBar.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// Before the first level of a run: the level label (or the stage bar) and the play button that
// lets the level loop go on to play.
class TapToPlayScreen : public LevelLoopScreen<TapToPlayScreen> {
  public:
    Engine::Handle<Engine::SceneObject> m_SkinButton;  // clicks IncreaseSkin; hidden when a skin is unlocked
    Engine::Handle<StageBar> m_StageBar;  // shown instead of the level bar when the remote tuning asks
    Engine::Handle<LevelBar> m_LevelBar;
    Engine::Handle<Engine::Button> m_PlayButton;  // clicks OnClickPlayBtn
    Engine::Handle<Engine::Button> m_ShopButton;  // opens the shop

    TapToPlayScreen()
        : LevelLoopScreen(Managers::EventNames::kWaitTapToPlayStart,
                          Managers::EventNames::kWaitTapToPlayEnd) {}

    // Reports the tap and passes the wait-for-tap step, when that is the step the state runs.
    void OnClickPlayBtn();
    // A rewarded video ("skin_unlocked", from the skin button) that unlocks the next weapon skin
    // when watched to the end.
    void IncreaseSkin();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(TapToPlayScreen, (Core::UI::Screen<TapToPlayScreen>), (m_SkinButton, m_StageBar, m_LevelBar, m_PlayButton, m_ShopButton),
                         (), ())

  protected:
    void OnShowEvent(const Managers::EventParams* params) override;

  private:
    void OnSkinIncrease(const Managers::EventParams*);
};

}  // namespace Tarnel::UI
