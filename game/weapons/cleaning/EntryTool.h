#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/PaintSphere.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/runner/raycaster/Raycaster.h"

namespace Tarnel::Game {

// The water jet's cleaning tool: its probe finds what the beam points at, and its paint sphere
// washes it, at full strength on a weapon the jet can clean and faintly on one too strong for it.
class EntryTool : public Engine::Component {
public:
    enum class State : std::int32_t { Idle = 0, Cleaning = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Idle, Cleaning)

    float m_Radius = 1.0f;  // beam size, 1 to 50
    float m_XRadiusMultiplier = 1.0f;
    float m_ShineFxSpawnDelay = 0.15f;  // seconds between shine effects while idle
    glm::vec3 m_ShineFxSpawnOffset{0.0f};
    Engine::Handle<Engine::PaintSphere> m_PaintSphere;
    Engine::Handle<Plugins::Raycaster::Raycaster> m_Raycaster;
    Engine::Handle<Engine::SceneObject> m_FxContainer;
    std::vector<Engine::Handle<Engine::ParticleEmitter>> m_WaterFXs;
    std::vector<Engine::Handle<Engine::SceneObject>> m_ShineSpawnPoints;
    Engine::TemplateRef m_RefShineFX;
    State m_State = State::Idle;
    bool m_isPaintTool = false;  // serves the paint finish rather than the mud
    float m_LastShineFxSpawnTime = 0.0f;

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(EntryTool, (Engine::Component),
                         (m_Radius, m_XRadiusMultiplier, m_ShineFxSpawnDelay, m_ShineFxSpawnOffset, m_PaintSphere,
                          m_Raycaster, m_FxContainer, m_WaterFXs, m_ShineSpawnPoints, m_RefShineFX, m_State,
                          m_isPaintTool, m_LastShineFxSpawnTime),
                         (), ())

private:
    void CheckState();
    void UpdateSizes();
    void SpawnShine();
};

}  // namespace Tarnel::Game
