#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/obstacles/gates/Gate.h"

namespace Tarnel::RunnerGenerator {

// Recolours the runner's body when passed.
class ColorGate : public Gate {
public:
    Engine::Handle<Engine::Renderer> m_Renderer;
    Engine::Handle<Engine::Material> m_GateColor;
    Engine::Handle<Engine::Material> m_RunnerColor;

    // The content tools' validation step: the gate shows its own colour.
    void OnValidate();
    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(ColorGate, (Gate), (m_Renderer, m_GateColor, m_RunnerColor), (), ())
};

}  // namespace Tarnel::RunnerGenerator
