#pragma once

#include <boost/describe.hpp>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace Engine {

class PaintableSurface;

// A brush: a sphere of m_Radius at its object's position, stretched by the object's scale and
// turned with it, that adds m_Opacity of paint to the cells of every enabled paintable surface
// it covers, once each physics step while it is active and enabled.
class PaintSphere : public Component {
public:
    float m_Radius = 0.5f;  // before the object's scale: a unit-scale sphere primitive
    float m_Opacity = 1.0f;  // paint added per step, 0..1

    void OnPhysicsStep() override { Paint(); }

    // Paints every enabled surface of the world now; returns how many cells took paint.
    std::size_t Paint();
    std::size_t PaintOn(PaintableSurface& surface);

    // The matrix that makes the unit sphere into this brush in world space.
    glm::mat4 UnitSphereToWorld() const;

    BOOST_DESCRIBE_CLASS(PaintSphere, (), (m_Radius, m_Opacity), (), ())
};

}  // namespace Engine
