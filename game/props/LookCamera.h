#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"

// A billboard: every frame its object's forward axis points from the game's main camera to the
// object, so a sign or a face turns its back to nobody.
class LookCamera : public Engine::Component {
public:
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(LookCamera, (Engine::Component), (), (), ())
};
