/*
 * Owns a world's objects and drives the lifecycle hooks of their components, from OnCreated to
 * OnDestroyed. Components enter sorted pass lists through Enlist or Relist, and RunPass visits a
 * list in key order, dropping a component whose visit returns false. While a pass runs, its list
 * does not shift: leavers are blanked, joiners wait aside, and SettleAfterPass tidies up. Flags on
 * a component record which hooks have run and why it left a list, so activation, enabling or
 * SetIdle can bring it back. Destroy queues a target, and ProcessDestroys tears it down when due.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SeedSequence.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace Engine {

World::World(RoutineScheduler& routines, const Time& time) : m_routines(routines), m_time(time) {}

World::~World() {
    // Tear down without hooks: the world is going away, not the game's objects one by one.
    m_routines.StopAll();
    // A child of an inactive object would wake up when it is detached from it.
    m_tearingDown = true;
    // With the links cut first, no transform still points at an object that the clear below has
    // already destroyed.
    for (auto& object : m_objects) object->m_transform.SetParent(nullptr, false);
    m_objects.clear();
}

void World::MissingService(const char* name) {
    throw std::logic_error(std::string("this world was built without the ") + name + " service");
}

std::uint64_t World::NextSeed() const { return Required(m_services.seeds, "random seeds").Next(); }

void World::ReportFault(const Component& component, const char* where, const std::exception& fault) {
    Log::Get().Exception(fault.what(), std::string("in ") + component.TypeName() + "." + where + " of '" +
                                           component.ObjectName() + "'");
}

// A std::exception thrown by a hook is logged with its component and stops here, so the caller's
// loop goes on to the next component.
template <class Call>
inline void World::Guarded(Component& component, Call call, const char* where) {
    try {
        call(component);
    } catch (const std::exception& e) {
        ReportFault(component, where, e);
    }
}

void World::Invoke(Component& component, void (Component::*hook)(), const char* where) {
    Guarded(component, [hook](Component& c) { (c.*hook)(); }, where);
}

SceneObject& World::CreateDormant(std::string name, Transform* parent, Scene* scene) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    // Set before components can be attached, because KeyOf sorts them by it. The numbers rise
    // along m_objects, which DestroyNow relies on for its binary search.
    ref.m_sequence = m_nextObjectSequence++;
    // A parent decides the scene even when another one is passed in.
    ref.m_scene = parent ? parent->Owner().m_scene : (scene ? scene : m_defaultScene);
    m_objects.push_back(std::move(object));
    if (parent) ref.m_transform.SetParent(parent, false);
    return ref;
}

SceneObject& World::CreateObject(std::string name, Transform* parent, Scene* scene) {
    SceneObject& object = CreateDormant(std::move(name), parent, scene);
    Awaken(object);
    return object;
}

void World::ForgetFindsOf(const Component& component) {
    const ComponentKind& kind = component.Kind();
    // Kept searches for types this component does not match stay, since its coming or going cannot
    // change their results.
    std::erase_if(m_finds, [&](const auto& entry) {
        return kind.Offset(entry.first.first) != ComponentKind::kNotOfType;
    });
}

void World::ForgetFindsOf(const SceneObject& object, bool withChildren) {
    if (m_finds.empty()) return;
    for (const auto& component : object.m_components) ForgetFindsOf(*component);
    if (withChildren)
        for (const Transform* child : object.m_transform.Children()) ForgetFindsOf(child->Owner(), true);
}

void World::MarkAwake(SceneObject& object) {
    object.m_awake = true;
    for (Transform* child : object.m_transform.Children()) MarkAwake(child->Owner());
}

void World::Awaken(SceneObject& root) {
    ForgetFindsOf(root, true);
    // The whole subtree is marked before RefreshActive, so if a hook adds a component to a
    // descendant, OnComponentAdded finds that object awake and drops the searches it affects.
    MarkAwake(root);
    root.RefreshActive();
}

void World::OnBecameActive(SceneObject& object) {
    if (m_tearingDown) return;
    ForgetFindsOf(object, false);
    // Components added by these hooks wake through OnComponentAdded, so walk by index.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        Unpark(component);
        if (!component.m_created) {
            // Set before the call, so a hook that throws or leads back here does not run twice. A
            // disabled component gets OnCreated too, but not OnEnabled.
            component.m_created = true;
            Invoke(component, &Component::OnCreated, "OnCreated");
        }
        // Components not reached yet keep their flags as they are and get their hooks when the
        // object next becomes active.
        if (!object.m_activeInHierarchy) return;  // a hook deactivated the object
        if (component.m_enabled && !component.m_enabledHookRan) {
            component.m_enabledHookRan = true;
            Invoke(component, &Component::OnEnabled, "OnEnabled");
        }
    }
}

void World::OnBecameInactive(SceneObject& object) {
    if (m_tearingDown) return;
    ForgetFindsOf(object, false);
    // The pass lists are left alone here: the next visit finds the object inactive and parks the
    // component.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        m_routines.StopAllOwnedBy(component);
        // OnDisabled answers an OnEnabled that ran, so a component switched off earlier does not
        // get it again.
        if (component.m_enabledHookRan) {
            component.m_enabledHookRan = false;
            Invoke(component, &Component::OnDisabled, "OnDisabled");
            component.m_subscriptions.Clear();
        }
    }
}

void World::OnComponentAdded(Component& component) {
    SceneObject& object = *component.m_owner;
    // No search sees an object still being built: its components count once it wakes.
    if (object.m_awake) ForgetFindsOf(component);
    // Part of the key that Enlist sorts by, so it must be set before the first listing.
    component.m_sequence = m_nextComponentSequence++;
    component.m_waitingListed = true;
    Enlist(m_waitingToStart, component);
    const ComponentKind& kind = component.Kind();
    for (const auto hook : {ComponentKind::kPhysicsStep, ComponentKind::kFrame, ComponentKind::kAfterFrame}) {
        if (kind.Lacks(hook)) continue;
        component.m_passHooks = static_cast<std::uint8_t>(component.m_passHooks | hook);
        Enlist(HookList(hook), component);
    }
    // On an inactive object the hooks wait for OnBecameActive.
    if (!object.m_activeInHierarchy) return;
    component.m_created = true;
    Invoke(component, &Component::OnCreated, "OnCreated");
    // Tested afresh because OnCreated may have deactivated the object or toggled the component.
    // After a toggle, OnComponentEnabledChanged may already have run OnEnabled.
    if (object.m_activeInHierarchy && component.m_enabled && !component.m_enabledHookRan) {
        component.m_enabledHookRan = true;
        Invoke(component, &Component::OnEnabled, "OnEnabled");
    }
}

void World::OnComponentEnabledChanged(Component& component) {
    if (!component.m_owner->m_activeInHierarchy) return;  // its object's return lists it again
    if (component.m_enabled) Unpark(component);
    // Before OnCreated there is nothing to call: the code that runs that hook tests m_enabled
    // right after it.
    if (!component.m_created) return;
    if (component.m_enabled && !component.m_enabledHookRan) {
        component.m_enabledHookRan = true;
        Invoke(component, &Component::OnEnabled, "OnEnabled");
    } else if (!component.m_enabled && component.m_enabledHookRan) {
        // The component's routines are not stopped here, unlike when its object becomes inactive.
        component.m_enabledHookRan = false;
        Invoke(component, &Component::OnDisabled, "OnDisabled");
        component.m_subscriptions.Clear();
    }
}

World::Listed World::KeyOf(const Component& component) {
    return {component.m_owner->m_sequence, component.m_sequence, const_cast<Component*>(&component)};
}

void World::Enlist(PassList& list, Component& component) {
    // RunPass holds an index and a pointer into the members, so inserting there would shift or
    // move them under it. This holds for a pass over another list too, as m_inPass covers all
    // four.
    if (m_inPass) {
        list.joiners.push_back(&component);
        return;
    }
    const Listed key = KeyOf(component);
    // Nearly always the newest of all: an append.
    if (list.members.empty() || list.members.back() < key)
        list.members.push_back(key);
    else
        list.members.insert(std::upper_bound(list.members.begin(), list.members.end(), key), key);
}

void World::Unlist(PassList& list, const Component& component) {
    const Listed key = KeyOf(component);
    if (auto it = std::lower_bound(list.members.begin(), list.members.end(), key);
        it != list.members.end() && it->listed == &component) {
        // Blanked rather than erased, so positions hold for a running pass, and the numbers left
        // in the entry keep the list sorted. SettleAfterPass removes the gap.
        it->listed = nullptr;
        list.gaps = true;
    }
    if (!list.joiners.empty()) std::erase(list.joiners, &component);
}

void World::OnComponentGone(Component& component) {
    // Only the lists it can be in: it joins the start queue with the flag set, and a pass list
    // only if its class had the hook when it was added (parking and reviving stay within those).
    if (component.m_waitingListed) Unlist(m_waitingToStart, component);
    for (const auto hook : {ComponentKind::kPhysicsStep, ComponentKind::kFrame, ComponentKind::kAfterFrame})
        if (component.m_passHooks & hook) Unlist(HookList(hook), component);
    if (!m_revived.empty())
        std::erase_if(m_revived, [&](const Listed& entry) { return entry.listed == &component; });
}

World::PassList& World::HookList(ComponentKind::Hook hook) {
    switch (hook) {
        case ComponentKind::kPhysicsStep: return m_physicsStepPass;
        case ComponentKind::kFrame: return m_framePass;
        case ComponentKind::kAfterFrame: break;
    }
    return m_afterFramePass;
}

void World::Relist(PassList& list, Component& component) {
    const Listed key = KeyOf(component);
    // A component whose place is still ahead of the running pass is visited in that same pass; one
    // already passed waits for the next. With the pass at object 5, a component of object 8 goes
    // to m_revived and one of object 3 goes through Enlist.
    if (m_running == &list && m_passAt && *m_passAt < key)
        m_revived.insert(std::upper_bound(m_revived.begin(), m_revived.end(), key), key);
    else
        Enlist(list, component);
}

void World::Unpark(Component& component) {
    // A component that has not started goes back to the start queue, unless the flag says it is
    // still there. A second entry would bring a second visit.
    if (!component.m_started && !component.m_waitingListed) {
        component.m_waitingListed = true;
        Relist(m_waitingToStart, component);
    }
    for (const auto hook : {ComponentKind::kPhysicsStep, ComponentKind::kFrame, ComponentKind::kAfterFrame})
        if (component.m_parkedHooks & hook) Relist(HookList(hook), component);
    component.m_parkedHooks = 0;
}

void World::SetIdle(Component& component, ComponentKind::Hook hook, bool idle) {
    const auto bits = [hook](std::uint8_t& set, bool on) {
        set = static_cast<std::uint8_t>(on ? set | hook : set & ~hook);
    };
    // Going idle costs nothing here: the pass leaves the component out at its next visit.
    bits(component.m_idleHooks, idle);
    // If it is not resting, it has not left the list for being idle, and clearing the idle bit is
    // enough. A resting component was dropped from its list and must be put back.
    if (idle || !(component.m_restingHooks & hook)) return;
    bits(component.m_restingHooks, false);
    if (component.m_owner->m_activeInHierarchy && component.m_enabled)
        Relist(HookList(hook), component);
    else
        bits(component.m_parkedHooks, true);  // brought back with its object or its switch
}

template <class Visit>
void World::VisitRevived(PassList& list, const Listed* before, Visit visit) {
    // Merges the sorted m_revived into the pass: with the next member at object 9, a revived
    // component of object 5 is visited first and one of object 12 stays. A null before takes
    // everything left.
    while (!m_revived.empty() && (!before || m_revived.front() < *before)) {
        // Copied and removed before the visit, because the visit may insert into m_revived and
        // move its elements. m_passAt points at this copy meanwhile.
        const Listed entry = m_revived.front();
        m_revived.erase(m_revived.begin());
        m_passAt = &entry;
        if (visit(*entry.listed)) list.joiners.push_back(entry.listed);
    }
}

void World::SettleAfterPass() {
    // All four lists are settled after any pass, since a hook may add or remove components that
    // belong to the others.
    for (PassList* list : {&m_waitingToStart, &m_physicsStepPass, &m_framePass, &m_afterFramePass}) {
        if (list->gaps) {
            std::erase_if(list->members, [](const Listed& entry) { return entry.listed == nullptr; });
            list->gaps = false;
        }
        // Outside a pass Enlist goes straight to the members, so the joiners keep their room.
        for (Component* component : list->joiners) Enlist(*list, *component);
        list->joiners.clear();
    }
}

// Returns true to keep the component in the start queue. Where it returns false, m_waitingListed
// is cleared first, so that the flag agrees with the entry RunPass then blanks.
bool World::StartOrKeepWaiting(Component& component) {
    if (!component.m_owner->m_activeInHierarchy) {
        component.m_waitingListed = false;  // parked: OnBecameActive lists it again
        return false;
    }
    // The object is active but OnCreated has not been called yet, so the component keeps its place
    // and OnStart waits.
    if (!component.m_created) return true;
    component.m_waitingListed = false;
    if (!component.m_enabled) return false;  // parked: switching it on lists it again
    if (component.m_started) return false;
    // Set before the call, so an OnStart that throws is not tried again.
    component.m_started = true;
    Invoke(component, &Component::OnStart, "OnStart");
    return false;
}

template <class Visit>
void World::RunPass(PassList& list, Visit visit) {
    m_inPass = true;
    m_running = &list;
    std::vector<Listed>& members = list.members;  // joiners wait aside, so it does not move
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Components brought back by earlier visits take their turn in key order before this
        // member.
        if (!m_revived.empty()) VisitRevived(list, &members[i], visit);
        m_passAt = &members[i];
        Component* component = members[i].listed;
        // An entry blanked by Unlist, perhaps by a hook earlier in this pass, is passed over.
        if (!component || visit(*component)) continue;
        members[i].listed = nullptr;
        list.gaps = true;
    }
    // What was revived behind the last member still gets its visit in this pass.
    VisitRevived(list, nullptr, visit);
    m_passAt = nullptr;
    m_running = nullptr;
    // Must be cleared before SettleAfterPass, or Enlist would push onto the very joiners being
    // walked.
    m_inPass = false;
    SettleAfterPass();
}

void World::RunStartHooks() {
    // Components that join during the pass (on objects its hooks create) start next frame.
    RunPass(m_waitingToStart, [this](Component& component) { return StartOrKeepWaiting(component); });
}

// The hook is a plain virtual call here, not a call through a member pointer.
template <class Call>
void World::RunHookPass(PassList& list, ComponentKind::Hook hook, Call call, const char* where) {
    RunPass(list, [&](Component& component) {
        // Dropped without a parked bit, so Unpark does not list the component again for a hook its
        // kind lacks.
        if (component.Kind().Lacks(hook)) return false;
        if (!component.m_owner->m_activeInHierarchy || !component.m_enabled) {
            // Remembers which list the component left, so that Unpark restores it to exactly that
            // one.
            component.m_parkedHooks = static_cast<std::uint8_t>(component.m_parkedHooks | hook);
            return false;
        }
        // A component that has not started is skipped but stays listed, so its calls begin in a
        // pass after OnStart.
        if (!(component.m_idleHooks & hook) && component.m_started && component.m_created)
            Guarded(component, call, where);
        if (component.m_idleHooks & hook) {  // idle before, or said so in this very call
            // Resting, not parked: reactivating the object does not bring it back while it is
            // idle. SetIdle with false does, directly or by turning the mark into a parked one.
            component.m_restingHooks = static_cast<std::uint8_t>(component.m_restingHooks | hook);
            return false;
        }
        return true;
    });
}

void World::RunPhysicsStepHooks() {
    RunHookPass(m_physicsStepPass, ComponentKind::kPhysicsStep, [](Component& c) { c.OnPhysicsStep(); },
                "OnPhysicsStep");
}

void World::RunFrameHooks() {
    RunHookPass(m_framePass, ComponentKind::kFrame, [](Component& c) { c.OnFrame(); }, "OnFrame");
}

void World::RunAfterFrameHooks() {
    RunHookPass(m_afterFramePass, ComponentKind::kAfterFrame, [](Component& c) { c.OnAfterFrame(); }, "OnAfterFrame");
}

void World::Destroy(Object& target, float delay) {
    if (auto* object = dynamic_cast<SceneObject*>(&target); object && delay <= 0.0f) {
        // Flagged at once, though the object lives on until ProcessDestroys. Objects with a
        // positive delay are not flagged, nor are components.
        object->m_destroyPending = true;
        ForgetFindsOf(*object, false);
    }
    // A negative delay counts as 0. At game time 10 a delay of 2.5 is due at 12.5.
    const double dueAt = m_time.GameTime() + std::max(0.0f, delay);
    m_pendingDestroys.push_back({Handle<Object>(target), dueAt});
    m_nextDestroyDue = std::min(m_nextDestroyDue, dueAt);
}

void World::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing due is left.
    for (bool again = true; again;) {
        again = false;
        const double now = m_time.GameTime();
        // Float frame times: see the routine waits. Delayed destroys wait without a look until
        // the first of them is due (targets gone meanwhile are dropped then).
        if (m_nextDestroyDue > now + 1e-5) return;
        // Due targets are gathered before one is destroyed, because their hooks may call Destroy
        // and add to m_pendingDestroys while it is being filtered.
        std::vector<Handle<Object>> due;
        // Rebuilt below from the targets still waiting; with none left it stays infinite, and
        // later calls return at the time test until Destroy adds another.
        m_nextDestroyDue = std::numeric_limits<double>::infinity();
        std::erase_if(m_pendingDestroys, [&](const PendingDestroy& pending) {
            if (!pending.target) return true;
            if (pending.dueAt > now + 1e-5) {
                m_nextDestroyDue = std::min(m_nextDestroyDue, pending.dueAt);
                return false;
            }
            due.push_back(pending.target);
            return true;
        });
        for (auto& target : due) {
            Object* object = target.Get();
            // An earlier target in this batch may have taken this one with it, as a parent does
            // its children.
            if (!object) continue;
            // Set when something is really destroyed, so the loop ends after a round that finds no
            // live target.
            again = true;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
                DestroyNow(*sceneObject);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyComponentNow(*component);
        }
    }
}

void World::TearDown(SceneObject& object) {
    // Two walks, so that each component of the object has been disabled before the first
    // OnDestroyed runs. A parent is torn down before its children.
    for (auto& component : object.m_components) {
        m_routines.StopAllOwnedBy(*component);
        if (component->m_enabledHookRan) {
            component->m_enabledHookRan = false;
            Invoke(*component, &Component::OnDisabled, "OnDisabled");
            component->m_subscriptions.Clear();
        }
    }
    // A component on an object that was never active had no OnCreated, so it gets no OnDestroyed
    // either.
    for (auto& component : object.m_components)
        if (component->m_created) Invoke(*component, &Component::OnDestroyed, "OnDestroyed");
    object.m_activeInHierarchy = false;
    for (Transform* child : object.m_transform.Children()) TearDown(child->Owner());
}

void World::DestroyNow(SceneObject& root) {
    ForgetFindsOf(root, true);
    TearDown(root);
    // Takes the root out of its surviving parent's child list, which would otherwise keep a
    // pointer to a destroyed transform. Its descendants stay linked, as they go with it.
    root.m_transform.SetParent(nullptr, false);
    // The list's room is kept from one destroy to the next.
    std::vector<SceneObject*> doomed = std::move(m_doomed);
    doomed.assign(1, &root);
    // Walked by index because the list grows on the way, gathering the whole subtree without
    // recursion.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        doomed[i]->m_dead = true;
        for (Transform* child : doomed[i]->m_transform.Children()) doomed.push_back(&child->Owner());
    }
    // The world's list stays in creation order, so the oldest of the doomed is found by its
    // sequence number, and only what comes after it is looked at and moved (the doomed are
    // mostly among the newest objects: a spent bullet, a finished effect).
    std::uint64_t oldest = root.m_sequence;
    // A child can be older than the root it was moved under, so the minimum covers the whole
    // subtree: with objects 990 and 40 doomed, the scan starts at 40.
    for (const SceneObject* object : doomed) oldest = std::min(oldest, object->m_sequence);
    const auto first = std::lower_bound(m_objects.begin(), m_objects.end(), oldest,
                                        [](const auto& object, std::uint64_t sequence) { return object->m_sequence < sequence; });
    m_objects.erase(std::remove_if(first, m_objects.end(), [](const auto& object) { return object->m_dead; }),
                    m_objects.end());
    m_doomed = std::move(doomed);
}

void World::DestroyComponentNow(Component& component) {
    ForgetFindsOf(component);
    m_routines.StopAllOwnedBy(component);
    if (component.m_enabledHookRan) {
        component.m_enabledHookRan = false;
        Invoke(component, &Component::OnDisabled, "OnDisabled");
        component.m_subscriptions.Clear();
    }
    // Runs while the component is still in its object's list; the erase below destroys it, so the
    // reference must not be used after that.
    if (component.m_created) Invoke(component, &Component::OnDestroyed, "OnDestroyed");
    auto& list = component.m_owner->m_components;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// Scans in creation order, so of several objects with the same name the oldest findable one is
// returned. The tag searches follow the same order.
SceneObject* World::FindByName(const std::string& name) const {
    for (const auto& object : m_objects)
        if (Findable(*object, false) && object->Name() == name) return object.get();
    return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& object : m_objects)
        if (Findable(*object, false) && object->Tag() == tag) return object.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (const auto& object : m_objects)
        if (Findable(*object, false) && object->Tag() == tag) out.push_back(object.get());
    return out;
}

// Unlike the name and tag searches, this does not test Findable. A null scene selects objects that
// have none.
std::vector<SceneObject*> World::ObjectsOf(const Scene* scene) const {
    std::vector<SceneObject*> out;
    for (const auto& object : m_objects)
        if (object->m_scene == scene) out.push_back(object.get());
    return out;
}

std::vector<SceneObject*> World::RootsOf(const Scene* scene) const {
    std::vector<SceneObject*> out;
    // A root has no parent transform; an object under a parent is left out even if that parent
    // belongs to another scene.
    for (const auto& object : m_objects)
        if (object->m_scene == scene && !object->m_transform.Parent()) out.push_back(object.get());
    return out;
}

}  // namespace Engine
