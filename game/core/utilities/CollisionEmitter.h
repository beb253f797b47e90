#pragma once

#include <functional>

#include "engine/object/Component.h"

namespace Tarnel::Core {

// Forwards this object's contact notifications to callbacks, with the object itself, so that a
// component elsewhere can react to contacts on an object it does not own.
class CollisionEmitter : public Engine::Component {
public:
    using CollisionCallback = std::function<void(const Engine::Collision&, Engine::SceneObject&)>;
    using TriggerCallback = std::function<void(Engine::Collider&, Engine::SceneObject&)>;

    CollisionCallback onCollisionEnter;
    TriggerCallback onTriggerEnter;
    CollisionCallback onCollisionExit;
    TriggerCallback onTriggerExit;
    CollisionCallback onCollisionStay;
    TriggerCallback onTriggerStay;

    void OnCollisionEnter(const Engine::Collision& collision) override { Emit(onCollisionEnter, collision); }
    void OnTriggerEnter(Engine::Collider& other) override { Emit(onTriggerEnter, other); }
    void OnCollisionExit(const Engine::Collision& collision) override { Emit(onCollisionExit, collision); }
    void OnTriggerExit(Engine::Collider& other) override { Emit(onTriggerExit, other); }
    void OnCollisionStay(const Engine::Collision& collision) override { Emit(onCollisionStay, collision); }
    void OnTriggerStay(Engine::Collider& other) override { Emit(onTriggerStay, other); }

private:
    template <class Callback, class Contact>
    void Emit(const Callback& callback, Contact& contact) {
        if (callback) callback(contact, GetSceneObject());
    }
};

}  // namespace Tarnel::Core
