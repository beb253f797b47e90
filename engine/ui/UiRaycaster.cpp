/*
 * Answers which graphic lies under a screen point by walking canvases and their object trees
 * against the drawing order and stopping at the first hit. Both entry points share the same canvas
 * list and search; Raycast lays the canvases out first, while RaycastLaidOut relies on an earlier
 * layout.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

Graphic* TopMostIn(SceneObject& object, glm::vec2 point) {
    // An inactive object ends the search of its whole branch, not just of its own graphics.
    if (!object.ActiveInHierarchy()) return nullptr;
    const auto& children = object.GetTransform().Children();
    // No check of this object's own rectangle comes first, so a child that reaches outside its
    // parent is still tested.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = TopMostIn((*it)->Owner(), point)) return hit;
    const auto& components = object.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Graphic* graphic = ComponentCast<Graphic>(it->get());
        if (graphic && graphic->Enabled() && graphic->m_RaycastTarget && graphic->Raycast(point)) return graphic;
    }
    return nullptr;
}

Graphic* TopMostOf(const std::vector<Canvas*>& canvasesTopFirst, glm::vec2 point) {
    for (Canvas* canvas : canvasesTopFirst)
        if (Graphic* hit = TopMostIn(canvas->GetSceneObject(), point)) return hit;
    return nullptr;
}

}  // namespace

std::vector<Canvas*> UiRaycaster::CanvasesTopFirst(const World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.FindAll<Canvas>())
        if (canvas->Enabled() && canvas->IsScreenSpace() && canvas->IsRoot()) canvases.push_back(canvas);
    // Among equal sorting orders the later canvas draws last, so it is on top.
    std::reverse(canvases.begin(), canvases.end());
    // Stability preserves the reversal above: canvases found as A (order 0), B (5), C (0) become
    // C, B, A and then B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->m_SortingOrder > b->m_SortingOrder; });
    return canvases;
}

Graphic* UiRaycaster::Raycast(const World& world, glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = CanvasesTopFirst(world);
    for (Canvas* canvas : canvases) canvas->UpdateLayout();
    return TopMostOf(canvases, screenPoint);
}

Graphic* UiRaycaster::RaycastLaidOut(const World& world, glm::vec2 screenPoint) {
    return TopMostOf(CanvasesTopFirst(world), screenPoint);
}

}  // namespace Engine
