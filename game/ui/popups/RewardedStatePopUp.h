#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::UI {

// The short notice that no rewarded video is ready: shown by the ads manager, gone after its delay.
class RewardedStatePopUp : public Engine::Component {
  public:
    Engine::Handle<Engine::SceneObject> m_Container;
    ENGINE_NOTE(RewardedStatePopUp, m_Container, "the notice, switched on while it shows", "")
    float m_HideDelay = 2.0f;
    ENGINE_NOTE(RewardedStatePopUp, m_HideDelay, "how long the notice stays", "s")
    float m_Time = 0.0f;
    ENGINE_STATE(RewardedStatePopUp, m_Time, "game seconds since the notice was shown")

    void Show();
    void Hide();
    // Counts also while hidden, so a notice never outstays its delay.
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(RewardedStatePopUp, (Engine::Component), (m_Container, m_HideDelay, m_Time), (), ())
};

}  // namespace Tarnel::UI
