#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"

namespace Tarnel::Game {

// Sets the draw order of its renderer's materials, slot by slot (the see-through mud and water
// must draw after what lies under them). Slots without an entry keep their queue.
class SetRenderQueue : public Engine::Component {
public:
    std::vector<std::int32_t> m_queues{2000};

    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(SetRenderQueue, (Engine::Component), (m_queues), (), ())
};

}  // namespace Tarnel::Game
