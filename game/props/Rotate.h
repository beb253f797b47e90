#pragma once

#include <boost/describe/class.hpp>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"

// A constant spinner: every frame its object turns about its own axes by eulerAngles x speed
// per second of game time.
class Rotate : public Engine::Component {
public:
    float speed = 1.0f;
    glm::vec3 eulerAngles{0.0f, 90.0f, 0.0f};
    ENGINE_NOTE(Rotate, eulerAngles, "turn per second at speed 1, about the object's own axes", "degrees/s")

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(Rotate, (Engine::Component), (speed, eulerAngles), (), ())
};
