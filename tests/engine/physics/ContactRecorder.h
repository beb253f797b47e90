/*
 * Logs the physics callbacks its object receives, so that a test can count them afterwards.
 * Trigger and collision callbacks both end in Record, which adds a line of text to events;
 * collisions also keep a copy of their contact data.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Testing {

// Writes every physics callback it receives as "<Kind> <other object's name>".
struct ContactRecorder : Engine::Component {
    std::vector<std::string> events;
    std::vector<Engine::Collision> collisions;

    void OnTriggerEnter(Engine::Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& c) override { Record("CollisionEnter", *c.collider, c); }
    void OnCollisionStay(const Engine::Collision& c) override { Record("CollisionStay", *c.collider, c); }
    void OnCollisionExit(const Engine::Collision& c) override { Record("CollisionExit", *c.collider, c); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }

private:
    void Record(const char* kind, Engine::Collider& other) { events.push_back(std::string(kind) + " " + other.ObjectName()); }
    // Adds to both lists, but their indexes differ once triggers are mixed in: after a
    // TriggerEnter and then a CollisionEnter, the collision is events[1] and collisions[0].
    void Record(const char* kind, Engine::Collider& other, const Engine::Collision& c) {
        Record(kind, other);
        collisions.push_back(c);
    }
};

}  // namespace Testing
