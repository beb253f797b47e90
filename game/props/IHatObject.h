#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Game {

// Marks a hat on a figure as worn or not; nothing else reads or acts on it.
class IHatObject : public Engine::Component {
public:
    bool m_isActive = false;
    ENGINE_NOTE(IHatObject, m_isActive, "whether the hat counts as worn", "")

    void Active() { m_isActive = true; }
    void DeActive() { m_isActive = false; }

    BOOST_DESCRIBE_CLASS(IHatObject, (Engine::Component), (m_isActive), (), ())
};

}  // namespace Tarnel::Game
