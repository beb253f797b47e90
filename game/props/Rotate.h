#pragma once

#include <boost/describe/class.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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

private:
    // Frames mostly last the same: the turn's rotation is worked out again only when the turn
    // changes (its sines and cosines cost more than the rest of the frame's turn).
    glm::vec3 m_turn{0.0f};
    glm::quat m_turnRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
