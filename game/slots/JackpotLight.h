#pragma once

#include <boost/describe/class.hpp>

#include "engine/animation/Gradient.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/render/Renderer.h"

namespace Tarnel::Game {

// A lamp of a slot machine that cycles through its gradient's colours.
class JackpotLight : public Engine::Component {
public:
    float m_AnimSpeed = 1.0f;  ///< radians per second of game time fed to the sine that walks the gradient
    Engine::Gradient m_Gradient;
    Engine::Handle<Engine::Renderer> m_Renderer;  // its own object's, taken at start

    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(JackpotLight, (Engine::Component), (m_AnimSpeed, m_Gradient), (), ())
};

}  // namespace Tarnel::Game
