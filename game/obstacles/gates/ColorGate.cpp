/*
 * Swaps the material on the runner's renderers once the base gate has handled the pass.
 */
#include "game/obstacles/gates/ColorGate.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::ColorGate)

namespace Tarnel::RunnerGenerator {

void ColorGate::OnValidate() {
    if (m_Renderer) m_Renderer->SetSharedMaterial(m_GateColor.Get());
}

void ColorGate::OnInteraction(Engine::Collider& _collider) {
    // The base call comes first, so the pass is recorded and announced even when no Runner is
    // found and nothing gets recoloured.
    Gate::OnInteraction(_collider);
    // The runner's colliders carry, or sit under, the Runner component.
    Runner* runner = _collider.GetSceneObject().GetComponentInParent<Runner>();
    if (!runner) return;
    for (const auto& renderer : runner->m_Renderers)
        if (renderer) Core::Utilities::ChangeMaterial(*renderer, m_RunnerColor.Get(), 0);
}

}  // namespace Tarnel::RunnerGenerator
