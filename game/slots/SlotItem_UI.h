#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class BaseSlotData;

namespace Tarnel::RunnerGenerator {
class SlotGate;
}

namespace Tarnel::UI {

// One card of a slot reel or of a finished slot gate: the outcome's title, its signed value in
// the colour of its effect, or for a bonus only its picture.
class SlotItem_UI : public Engine::Component {
public:
    Engine::Color m_PositiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color m_NegativeColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color m_EqualColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Handle<Engine::Image> m_Icon;
    Engine::Handle<Engine::TextLabel> m_TitleText;
    Engine::Handle<Engine::TextLabel> m_ValueText;

    void Customize(const BaseSlotData& slotData, const RunnerGenerator::SlotGate& gate);

    BOOST_DESCRIBE_CLASS(SlotItem_UI, (Engine::Component),
                         (m_PositiveColor, m_NegativeColor, m_EqualColor, m_Icon, m_TitleText, m_ValueText), (), ())

private:
    void CustomizeBonus(const BaseSlotData& slotData, const RunnerGenerator::SlotGate& gate);
};

}  // namespace Tarnel::UI
