/*
 * Turns the object's transform and the radius into one matrix and hands it to the surfaces, which
 * do the painting themselves.
 */
#include "engine/paint/PaintSphere.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/SceneObject.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::PaintSphere)

namespace Engine {

glm::mat4 PaintSphere::UnitSphereToWorld() const {
    // The radius applies inside the object's own scale: 0.5 on an object scaled by 4 reaches 2
    // world units.
    return glm::scale(GetTransform().LocalToWorld(), glm::vec3(m_Radius));
}

std::size_t PaintSphere::PaintOn(PaintableSurface& surface) { return surface.Paint(UnitSphereToWorld(), m_Opacity); }

std::size_t PaintSphere::Paint() {
    const glm::mat4 brush = UnitSphereToWorld();
    std::size_t painted = 0;
    for (PaintableSurface* surface : PaintableSurface::EnabledIn(GetSceneObject().GetWorld()))
        painted += surface->Paint(brush, m_Opacity);
    return painted;
}

}  // namespace Engine
