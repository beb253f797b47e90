#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "game/slots/SlotGate.h"

namespace Tarnel::Game {

// One arrangement of a slot machine's gates (three, two with a merged one, or the jackpot's
// single gate), left to right; the machine shows one arrangement at a time.
class SlotGatesTemplate : public Engine::Component {
public:
    std::vector<Engine::Handle<RunnerGenerator::SlotGate>> m_SlotGates;

    BOOST_DESCRIBE_CLASS(SlotGatesTemplate, (Engine::Component), (m_SlotGates), (), ())
};

}  // namespace Tarnel::Game
