#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Engine {

// A directional light: it shines along its object's forward axis from infinitely far away.
class Light : public Component {
public:
    Color m_Color = Color::White();
    float m_Intensity = 1.0f;

    // The direction the light travels, in world space.
    glm::vec3 Direction() const;

    BOOST_DESCRIBE_CLASS(Light, (), (m_Color, m_Intensity), (), ())
};

}  // namespace Engine
