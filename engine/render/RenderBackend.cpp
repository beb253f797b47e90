#include "engine/render/RenderBackend.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"

namespace Engine {

void RenderBackend::Render(World& world) {
    world.FindAll(m_found);
    // In increasing depth, equal depths in the world's order: a stable insertion sort, as there
    // are only a few cameras (the library's stable sort would ask for a buffer every frame).
    for (std::size_t i = 1; i < m_found.size(); ++i) {
        Camera* camera = m_found[i];
        std::size_t at = i;
        for (; at > 0 && camera->m_Depth < m_found[at - 1]->m_Depth; --at) m_found[at] = m_found[at - 1];
        m_found[at] = camera;
    }
    m_cameras.assign(m_found.begin(), m_found.end());
    BeginFrame(world);
    for (const Handle<Camera>& camera : m_cameras) {
        // A listener may disable or destroy cameras; skip the ones that went away.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        camera->NotifyBeforeRender();
        DrawCamera(world, *camera);
        camera->NotifyAfterRender();
    }
    EndFrame(world);
}

}  // namespace Engine
