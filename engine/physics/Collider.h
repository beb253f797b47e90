#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <glm/glm.hpp>
#include <memory>

#include "engine/object/Component.h"

class btCollisionShape;

namespace Engine {

class PhysicsWorld;
class RigidBody;
struct ColliderRecord;

// A shape in the physics world. Without a rigid body on its object or a parent it is static (it
// follows its transform); with one it moves with that body. The shape takes the world scale.
// Once enabled, its fields change through the setters: the physics world looks again only at
// colliders that moved or were told of a change (a field written directly is seen when the
// collider next moves or is enabled again).
class Collider : public Component {
public:
    bool m_IsTrigger = false;
    glm::vec3 m_Center{0.0f};  // in the object's local space

    void SetTrigger(bool trigger) { Change(m_IsTrigger, trigger); }
    void SetCenter(const glm::vec3& center) { Change(m_Center, center); }

    ~Collider() override;

    // The nearest enabled rigid body on this object or a parent; null for a static collider.
    RigidBody* AttachedRigidBody() const;
    // World position of m_Center.
    glm::vec3 WorldCenter() const;

    void OnEnabled() override;
    void OnDisabled() override;

    // The numbers that decide the shape at a world scale: the physics world rebuilds the shape
    // when they change.
    using ShapeKey = std::array<float, 4>;
    virtual ShapeKey ShapeParameters(const glm::vec3& worldScale) const = 0;
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& worldScale) const = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (m_IsTrigger, m_Center), (), ())

protected:
    // Writes a field and tells the physics world to read the collider again at its next step.
    template <class Value>
    void Change(Value& field, const Value& value) {
        field = value;
        FieldsChanged();
    }
    void FieldsChanged();

private:
    friend class BulletScene;
    friend class PhysicsWorld;
    PhysicsWorld* m_physics = nullptr;  // the world it is registered in
    ColliderRecord* m_record = nullptr;
};

}  // namespace Engine
