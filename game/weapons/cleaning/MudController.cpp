/*
 * Collects the rusty patches below this object at start and applies two remote switches to them:
 * whether they take paint and whether they look dirty.
 */
#include "game/weapons/cleaning/MudController.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "game/data/remote/RemoteVariables.h"

ENGINE_REGISTER_COMPONENT(MudController)

void MudController::OnStart() {
    const auto& remote = Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters;
    // Emptied first, so entries already in the list are not doubled.
    m_RustyAreas.clear();
    for (Engine::PaintableSurface* surface :
         GetSceneObject().GetComponentsInChildren<Engine::PaintableSurface>())
        if (surface->ObjectName() == kRustyName) m_RustyAreas.emplace_back(surface);
    for (const auto& area : m_RustyAreas) {
        area->SetEnabled(remote.m_MudCleanActive);
        if (remote.m_IsMudDirty) continue;
        if (auto* renderer = area->GetSceneObject().GetComponent<Engine::Renderer>())
            renderer->SetSharedMaterials({m_OnlyCleanMaterial});
    }
}
