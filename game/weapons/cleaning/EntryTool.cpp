/*
 * Turns the raycaster's hits into an idle or cleaning state and a paint opacity, then scales the
 * paint sphere and water particles from the beam radius and the runner's level, and spawns shine
 * effects while idle. The state check runs first in each frame because the shine step reads the
 * state it sets. Opacities are read from the remote parameters at each check.
 */
#include "game/weapons/cleaning/EntryTool.h"

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/cleaning/DirtyWeapon.h"
#include "game/weapons/cleaning/WaterJet.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::EntryTool)

namespace Tarnel::Game {

namespace {

Data::Remote::Parameters& EntryToolRemote() { return Data::Remote::RemoteVariables::Instance()->m_Parameters; }

// Seconds until a spawned shine is destroyed. At the default spawn delay of 0.15 seconds, about 33
// per spawn point can be alive together.
constexpr float kShineLife = 5.0f;

}  // namespace

void EntryTool::OnFrame() {
    CheckState();
    UpdateSizes();
    SpawnShine();
}

void EntryTool::CheckState() {
    if (!m_Raycaster || m_Raycaster->m_HitObjects.empty()) {
        m_State = State::Idle;
        if (m_PaintSphere) m_PaintSphere->m_Opacity = EntryToolRemote().m_PaintSphereCleanOpacity;
        return;
    }
    m_State = State::Cleaning;
    // Only the first hit decides. A hit without a DirtyWeapon leaves the opacity as an earlier
    // check set it.
    const auto& first = m_Raycaster->m_HitObjects.front().m_Transform;
    const DirtyWeapon* weapon = first ? first->GetComponent<DirtyWeapon>() : nullptr;
    if (!weapon || !m_PaintSphere) return;
    m_PaintSphere->m_Opacity = weapon->IsClearelable() ? EntryToolRemote().m_PaintSphereCleanOpacity
                                                       : EntryToolRemote().m_PaintSphereDirtyOpacity;
}

void EntryTool::UpdateSizes() {
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    const WaterJet* jet = runner ? runner->m_WaterJet.Get() : nullptr;
    if (!jet) return;
    const glm::vec2 range = jet->m_ScaleMinMax;
    // Radius 1 gives range.x and radius 50 gives range.y; 25.5 lands halfway.
    const float s = range.x + (range.y - range.x) * (m_Radius - 1.0f) / 49.0f;
    if (m_PaintSphere) {
        Engine::Transform& sphere = m_PaintSphere->GetTransform();
        glm::vec3 scale = sphere.LocalScale();
        if (m_isPaintTool) {
            scale.x = m_XRadiusMultiplier;
            scale.z = m_XRadiusMultiplier;
        } else {
            scale.x = m_XRadiusMultiplier * s;
        }
        sphere.SetLocalScale(scale);
    }
    // Level 1 emits 250 and level 50 emits 1000; level 15 gives 14 / 49 x 750 + 250, about 464.
    // The cast comes before the division, which would otherwise drop the fraction.
    const float rate = static_cast<float>(runner->GetIncrementalLevel() - 1) / 49.0f * 750.0f + 250.0f;
    for (const auto& fx : m_WaterFXs) {
        if (!fx) continue;
        fx->m_ShapeScale.x = s * m_XRadiusMultiplier;
        fx->m_RateOverTime = rate;
    }
}

void EntryTool::SpawnShine() {
    if (!Managers::GameManager::IsPlaying() || m_State != State::Idle) return;
    const auto now = static_cast<float>(Engine::Runtime::Get().GetTime().GameTime());
    if (now - m_LastShineFxSpawnTime < m_ShineFxSpawnDelay || !m_RefShineFX.IsSet()) return;
    m_LastShineFxSpawnTime = now;
    Engine::Transform* container = m_FxContainer ? &m_FxContainer->GetTransform() : nullptr;
    for (const auto& point : m_ShineSpawnPoints) {
        if (!point) continue;
        const glm::vec3 at = point->GetTransform().Position() + m_ShineFxSpawnOffset;
        if (Engine::SceneObject* shine =
                Engine::Instantiate(GetWorld(), m_RefShineFX, at, glm::quat(1, 0, 0, 0), container))
            shine->GetWorld().Destroy(*shine, kShineLife);
    }
}

}  // namespace Tarnel::Game
