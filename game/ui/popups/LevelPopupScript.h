#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/popups/BasePopupScript.h"

namespace Tarnel::UI {

// Offers free levels of the water jet ("Level" upgrade) for a rewarded ad; the popup manager's
// number for the coming level is how many.
class LevelPopupScript : public BasePopupScript {
public:
    Engine::Handle<Engine::TextLabel> m_LevelText;  // "+" and the number of levels offered

    void OnEnabled() override;
    void Keep() override;

    BOOST_DESCRIBE_CLASS(LevelPopupScript, (BasePopupScript), (m_LevelText), (), ())

private:
    void Grant();
};

}  // namespace Tarnel::UI
