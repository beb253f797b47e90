#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

class btManifoldPoint;

namespace Engine {

class BulletScene;
struct ColliderRecord;

// Turns the touching pairs of each step into trigger and collision enter / stay / exit callbacks.
class ContactTracker {
public:
    // Reads the pairs touching after the step just simulated and sends the callbacks.
    void Update(BulletScene& scene);

private:
    struct Side {
        Handle<Collider> collider;
        Handle<RigidBody> body;
        std::uint64_t serial = 0;
        glm::vec3 velocity{0.0f};
    };
    struct Pair {
        Side a, b;  // a has the lower serial
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals towards a
        bool SameKey(const Pair& other) const { return a.serial == other.a.serial && b.serial == other.b.serial; }
        bool operator<(const Pair& other) const {
            return a.serial != other.a.serial ? a.serial < other.a.serial : b.serial < other.b.serial;
        }
    };
    enum class Phase { Enter, Stay, Exit };

    void Collect(BulletScene& scene);
    // Lists the pair of two colliders found touching (with the point, when there is one), unless
    // the callbacks leave it out.
    void Add(const ColliderRecord* record0, const ColliderRecord* record1, const btManifoldPoint* point);
    void Send(const Pair& pair, Phase phase);
    void SendTo(const Side& receiver, const Side& other, const Pair& pair, bool receiverIsA, Phase phase);

    std::vector<Pair> m_previous;
    std::vector<Pair> m_current;
};

}  // namespace Engine
