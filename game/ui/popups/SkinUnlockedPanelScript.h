#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/core/CoreButton.h"

namespace Tarnel::UI {

// Closes a bonus level that has a skin left to unlock: shows the skin reached and the next one, with
// the damage each gives. KEEP takes the new skin for a rewarded ad; NEXT (after a delay) goes on
// without it, and the tap-to-play screen's next-skin button offers it again later.
class SkinUnlockedPanelScript : public Engine::Component {
public:
    float m_BtnNextDelayShow = 3.0f;
    ENGINE_NOTE(SkinUnlockedPanelScript, m_BtnNextDelayShow, "how long after opening the next button shows", "s")
    Engine::Handle<Core::UI::CoreButton> m_BtnKeep;  // clicks KeepSkin
    Engine::Handle<Core::UI::CoreButton> m_BtnNext;  // clicks NextLevel
    Engine::Handle<Engine::TextLabel> m_CurrentDamageText;
    Engine::Handle<Engine::TextLabel> m_CurrentDamageText2;
    Engine::Handle<Engine::TextLabel> m_NextDamageText;
    Engine::Handle<Engine::TextLabel> m_NextDamageText2;
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;  // 0: the skin reached, 1: the new one
    std::vector<Engine::Handle<Engine::Image>> m_Previews;      // their pictures, in the same order
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;

    void KeepSkin();
    void NextLevel();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(SkinUnlockedPanelScript, (Engine::Component),
                         (m_BtnNextDelayShow, m_BtnKeep, m_BtnNext, m_CurrentDamageText, m_CurrentDamageText2,
                          m_NextDamageText, m_NextDamageText2, m_Renderers, m_Previews, m_ShowFeedback),
                         (), ())

private:
    void SetButtonsUsable(bool usable);
    void ShowSkins();
    void Close();
    std::uint32_t m_openings = 0;
};

}  // namespace Tarnel::UI
