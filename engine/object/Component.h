#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/notify/Subscriptions.h"
#include "engine/object/ComponentKind.h"
#include "engine/object/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

namespace Engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the lifecycle hooks in the frame
// order; a derived class overrides only the hooks it needs.
class Component : public Object, public RoutineOwner {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *m_owner; }
    Transform& GetTransform() const;
    // The owner's world, and through it the engine's services (physics, input, audio, time, ...).
    World& GetWorld() const;
    // The owning object's name: components answer to their object's name, as in the content files.
    const std::string& ObjectName() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }
    // Its place in its world's attach order, unique like its object's.
    std::uint64_t Sequence() const { return m_sequence; }

    // Runs the routine until its first wait; it then resumes in the frame loop until it ends,
    // it is stopped, or this component's object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Runs fn once `seconds` of game time have passed, unless this component stops first.
    RoutineId CallAfter(float seconds, std::function<void()> fn);

    // Creation hook: once, when the object is first active (at creation or when its scene loads).
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // A class that leaves one of these three to Component is not called for it again.
    virtual void OnFrame();
    virtual void OnPhysicsStep();
    virtual void OnAfterFrame();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // The class name without namespaces ("Runner", "BoxCollider"), as content files name it.
    std::string TypeName() const;

    // This component's class, as the type checks and the frame passes know it.
    ComponentKind& Kind() const { return m_kind ? *m_kind : LearnKind(); }

protected:
    // A component with nothing to do in one of the frame passes (a silent sound, a spent effect)
    // says so, and the pass stops calling that hook from its next visit until it says it has work
    // again; it then runs in the world's order as if it had never left.
    void SetIdle(ComponentKind::Hook hook, bool idle);
    bool IsIdle(ComponentKind::Hook hook) const { return (m_idleHooks & hook) != 0; }

    // What this component listens to; its world takes it all back right after OnDisabled.
    Subscriptions m_subscriptions;

private:
    friend class SceneObject;
    friend class World;

    // Out of line: asked once per component, while Kind() is asked by every type check.
    ComponentKind& LearnKind() const;

    SceneObject* m_owner = nullptr;
    mutable ComponentKind* m_kind = nullptr;
    std::uint64_t m_sequence = 0;  // attach order in its world: with its object's, the frame passes' order
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_enabledHookRan = false;  // when-enabled ran without a matching when-disabled
    bool m_waitingListed = false;   // in the world's start queue (not parked on an inactive object)
    std::uint8_t m_parkedHooks = 0; // the frame passes it was parked from, on an inactive object or disabled
    std::uint8_t m_passHooks = 0;   // the frame passes whose lists it joined (and may still be in)
    std::uint8_t m_idleHooks = 0;   // the frame passes it has nothing to do in, by its own word
    std::uint8_t m_restingHooks = 0; // the frame passes that left it out for being idle
};

}  // namespace Engine
