#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::UI {

// The tap-to-play screen's next-skin button: previews the skin after the one reached and, for a
// rewarded ad, unlocks it. It stays hidden on the first levels and once every skin is reached.
class SkinButtonScript : public Engine::Component {
public:
    // Level indices up to this one keep the button hidden.
    static constexpr std::int32_t kLastHiddenLevelIndex = 5;

    Engine::Handle<Engine::Renderer> m_Renderer;  // takes the next skin's material
    Engine::Handle<Engine::Image> m_Preview;      // shows the next skin's picture

    // The tap-to-play screen's rewarded next-skin offer; that screen binds the button's click to it.
    void SkinButtonClick();

    void OnCreated() override;
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(SkinButtonScript, (Engine::Component), (m_Renderer, m_Preview), (), ())

private:
    void PreviewNextSkin();
    void OnSkinBtnIncrease(const Managers::EventParams*);
};

}  // namespace Tarnel::UI
