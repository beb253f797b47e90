/*
 * Copies queue numbers from the component's list onto the materials of the renderer on the same
 * object when the component is created.
 */
#include "game/weapons/cleaning/SetRenderQueue.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::SetRenderQueue)

namespace Tarnel::Game {

void SetRenderQueue::OnCreated() {
    const Engine::Renderer* renderer = GetSceneObject().GetComponent<Engine::Renderer>();
    if (!renderer) {
        Engine::Log::Get().Warning("SetRenderQueue on '" + GetSceneObject().Name() +
                                   "' has no renderer beside it");
        return;
    }
    // The shared materials: every renderer drawing with them takes the order.
    const auto& materials = renderer->SharedMaterials();
    // Stops at the shorter list: with three materials and one entry, only slot 0 changes. An empty
    // material slot is skipped without shifting the entries after it.
    for (std::size_t i = 0; i < std::min(materials.size(), m_queues.size()); ++i)
        if (Engine::Material* material = materials[i].Get()) material->m_RenderQueue = m_queues[i];
}

}  // namespace Tarnel::Game
