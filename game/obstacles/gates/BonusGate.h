#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/obstacles/gates/IncrementalGate.h"

namespace Tarnel::RunnerGenerator {

// An incremental gate whose value hides behind a question mark until it has been shot
// m_MaxBonusHealth times (and once more to open). Passing it applies its record either way.
class BonusGate : public IncrementalGate {
public:
    std::int32_t m_MaxBonusHealth = 1;
    std::int32_t m_BonusHealth = 0;
    bool m_isBonusOpen = false;
    Engine::Handle<Engine::Renderer> m_FillImage;
    Engine::Handle<Engine::SceneObject> m_QuestionContainer;
    Engine::Handle<Engine::SceneObject> m_TextObject;
    Engine::Handle<Engine::Material> m_TempMaterial;  // this gate's own copy of the fill material

    void OnCreated() override;
    void IncreaseValue() override;

    BOOST_DESCRIBE_CLASS(BonusGate, (IncrementalGate),
                         (m_MaxBonusHealth, m_BonusHealth, m_isBonusOpen, m_FillImage, m_QuestionContainer, m_TextObject),
                         (), ())

private:
    void HitClosedBonus();
};

}  // namespace Tarnel::RunnerGenerator
