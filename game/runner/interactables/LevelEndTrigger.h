#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/object/Component.h"

namespace Tarnel::Game {

// The end of a track without a finish sequence: the runner reaching this volume completes the
// level. The volume is tagged "Finish", so it also clears what still stands in its way.
class LevelEndTrigger : public Engine::Component {
public:
    std::string m_RunnerTag = "Player";

    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(LevelEndTrigger, (Engine::Component), (m_RunnerTag), (), ())
};

}  // namespace Tarnel::Game
