#include "engine/render/RenderBackend.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/render/Camera.h"

namespace Engine {

void RenderBackend::Render(World& world) {
    std::vector<Camera*> found = world.FindAll<Camera>();
    std::stable_sort(found.begin(), found.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    const std::vector<Handle<Camera>> cameras(found.begin(), found.end());
    BeginFrame(world);
    for (const Handle<Camera>& camera : cameras) {
        // A listener may disable or destroy cameras; skip the ones that went away.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        camera->NotifyBeforeRender();
        DrawCamera(world, *camera);
        camera->NotifyAfterRender();
    }
    EndFrame(world);
}

}  // namespace Engine
