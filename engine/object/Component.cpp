/*
 * Connects a component to its owner, its world and the routine scheduler. Most calls go through
 * m_owner, which SceneObject::Attach sets, so they need an attached component. Enabling and idling
 * are passed to the world, which keeps the frame passes. The default frame hooks teach the class's
 * shared kind that it has no such hook.
 */
#include "engine/object/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

Component::~Component() {
    // A component that was never attached has no world to tell.
    if (m_owner) m_owner->GetWorld().OnComponentGone(*this);
}

// The mark covers the whole class: an override that calls this base version stops the hook for
// every object of its class.
void Component::OnFrame() { Kind().MarkLacking(ComponentKind::kFrame); }
void Component::OnPhysicsStep() { Kind().MarkLacking(ComponentKind::kPhysicsStep); }
void Component::OnAfterFrame() { Kind().MarkLacking(ComponentKind::kAfterFrame); }

ComponentKind& Component::LearnKind() const {
    // typeid sees the full class only once construction is over; asked from a base constructor,
    // Kind() would cache the base's kind for good.
    m_kind = &ComponentKind::Of(typeid(*this));
    return *m_kind;
}

std::string Component::TypeName() const {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free; if it fails, the raw type name is
    // used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    // "Engine::BoxCollider" becomes "BoxCollider"; a name without "::" stays whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

World& Component::GetWorld() const { return m_owner->GetWorld(); }

const std::string& Component::ObjectName() const { return m_owner->Name(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    GetWorld().OnComponentEnabledChanged(*this);
}

void Component::SetIdle(ComponentKind::Hook hook, bool idle) { GetWorld().SetIdle(*this, hook, idle); }

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here: a disabled component on an active object can still
    // start a routine.
    if (!m_owner->ActiveInHierarchy()) {
        Log::Get().Warning("[Routine] '" + m_owner->Name() + "' is inactive; its " + TypeName() +
                           " cannot start a routine.");
        return 0;
    }
    return GetWorld().Routines().Start(*this, Token(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOwnedBy(*this); }

namespace {
// fn is taken by value, so the coroutine keeps its own copy across the wait.
Routine CallLater(float seconds, std::function<void()> fn) {
    co_await WaitSeconds{seconds};
    fn();
}
}  // namespace

RoutineId Component::CallAfter(float seconds, std::function<void()> fn) {
    return StartRoutine(CallLater(seconds, std::move(fn)));
}

}  // namespace Engine
