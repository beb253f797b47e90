#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/WorldServices.h"

namespace Engine {

class RoutineScheduler;
class Time;
class Scene;

// Owns every scene object and runs their lifecycle hooks in the frame order.
class World {
public:
    World(RoutineScheduler& routines, const Time& time);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    RoutineScheduler& Routines() const { return m_routines; }
    const Time& GetTime() const { return m_time; }

    // The services components reach through their world rather than through a global.
    void SetServices(const WorldServices& services) { m_services = services; }
    PhysicsWorld& GetPhysics() const { return Required(m_services.physics, "physics"); }
    Input& GetInput() const { return Required(m_services.input, "input"); }
    AudioBackend& GetAudio() const { return Required(m_services.audio, "audio"); }
    Haptics& GetHaptics() const { return Required(m_services.haptics, "haptics"); }
    DebugRegistry& GetDebugOptions() const { return Required(m_services.debug, "debug options"); }
    Notification<const SoundEvent&>& GetSoundEvents() const { return Required(m_services.soundEvents, "sound events"); }
    RenderSettings& GetRenderSettings() const {
        return Required(m_services.renderSettings, "render settings");
    }
    AssetLibrary& GetAssets() const { return Required(m_services.assets, "asset library"); }
    TemplateLibrary& GetTemplates() const { return Required(m_services.templates, "template library"); }
    // A seed for one random stream of this run: streams differ, and repeat run to run.
    std::uint64_t NextSeed() const;

    // Where unparented objects go when no scene is given: the active scene (set by the scenes).
    void SetDefaultScene(Scene* scene) { m_defaultScene = scene; }

    // A new, empty, active object, awake at once (its components wake as they are added).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // An object for a loader to fill in: no hook runs until Awaken is called on its root.
    SceneObject& CreateDormant(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Hands a fully built hierarchy to the lifecycle: creation and when-enabled hooks run for
    // every active object in it.
    void Awaken(SceneObject& root);

    // Deferred to the end of the frame, or until `delay` seconds of game time have passed.
    // Destroying an object takes its children and components along.
    void Destroy(Object& target, float delay = 0.0f);
    // Immediately; only for the end-of-frame phase (scene unloads) and teardown.
    void DestroyNow(SceneObject& root);

    // Frame phases.
    void RunStartHooks();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void ProcessDestroys();

    // Catches what a hook throws and logs it as an exception; the frame goes on.
    static void Invoke(Component& component, void (Component::*hook)(), const char* where);

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (const auto& object : m_objects) {
            if (!Findable(*object, includeInactive)) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        FindAll(out, includeInactive);
        return out;
    }
    // As above, into `out` (emptied first): a caller that asks every frame keeps its room.
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        const FindKey key{ComponentKind::SlotOf<T>(), includeInactive};
        auto cached = m_finds.find(key);
        if (cached == m_finds.end()) {
            std::vector<void*> found;
            for (const auto& object : m_objects) {
                if (!Findable(*object, includeInactive)) continue;
                for (const auto& component : object->Components())
                    if (T* t = ComponentCast<T>(component.get())) found.push_back(t);
            }
            cached = m_finds.emplace(key, std::move(found)).first;
        }
        out.clear();
        out.reserve(cached->second.size());
        for (void* found : cached->second) out.push_back(static_cast<T*>(found));
    }
    SceneObject* FindByName(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    std::vector<SceneObject*> ObjectsOf(const Scene* scene) const;
    std::vector<SceneObject*> RootsOf(const Scene* scene) const;

    std::size_t ObjectCount() const { return m_objects.size(); }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_objects; }

    // Called by SceneObject when its active state in the hierarchy changes.
    void OnBecameActive(SceneObject& object);
    void OnBecameInactive(SceneObject& object);
    void OnComponentAdded(Component& component);
    void OnComponentEnabledChanged(Component& component);
    // Called by a component with nothing to do in the pass of `hook` (idle), or work again.
    void SetIdle(Component& component, ComponentKind::Hook hook, bool idle);
    // Called by a component as it is destroyed.
    void OnComponentGone(Component& component);

private:
    struct PendingDestroy {
        Handle<Object> target;
        double dueAt;
    };
    // Cameras, virtual cameras and renderers are searched by type every frame, while the set of
    // findable components of those types changes only now and then: each search's answer is kept
    // until a component that may be of its type comes, goes, or changes its object's state.
    using FindKey = std::pair<std::size_t, bool>;  // the type's slot, and whether inactive objects count
    void ForgetFindsOf(const Component& component);
    void ForgetFindsOf(const SceneObject& object, bool withChildren);
    static bool Findable(const SceneObject& object, bool includeInactive) {
        return object.m_awake && !object.m_destroyPending && (includeInactive || object.m_activeInHierarchy);
    }
    template <class Service>
    static Service& Required(Service* service, const char* name) {
        if (!service) MissingService(name);
        return *service;
    }
    [[noreturn]] static void MissingService(const char* name);
    // The components a frame pass visits, in the order of their objects' creation and then of
    // their attaching; a component leaves when it is destroyed, or when its class turns out to
    // leave the hook to Component. Joiners during a pass wait for the pass to end. A component
    // found on an inactive object is parked outside the list until its object becomes active
    // again, and a disabled component until it is enabled, so that hidden screens, idle props and
    // switched-off parts cost the passes nothing.
    struct Listed {
        std::uint64_t object;
        std::uint64_t component;
        Component* listed;  // null once gone
        bool operator<(const Listed& other) const {
            return object != other.object ? object < other.object : component < other.component;
        }
    };
    struct PassList {
        std::vector<Listed> members;
        std::vector<Component*> joiners;
        bool gaps = false;
    };
    static Listed KeyOf(const Component& component);
    void Enlist(PassList& list, Component& component);
    void Unlist(PassList& list, const Component& component);
    void SettleAfterPass();
    // Visits every listed component for `hook`; one whose class lacks it leaves the list.
    template <class Call>
    void RunHookPass(PassList& list, ComponentKind::Hook hook, Call call, const char* where);
    // Inlined into each pass: the try costs nothing until a hook throws, but a wrapper call per
    // component and hook does, on every frame.
    template <class Call>
    [[gnu::always_inline]] static void Guarded(Component& component, Call call, const char* where);
    static void ReportFault(const Component& component, const char* where, const std::exception& fault);
    // Back into a list it was parked from: within that list's pass and after its place, it is
    // visited in that pass, as it would have been had it stayed.
    void Relist(PassList& list, Component& component);
    // One pass over a list; `visit` answers whether the component stays in it.
    template <class Visit>
    void RunPass(PassList& list, Visit visit);
    // Visits the revived entries that come before `before` (all of them when null).
    template <class Visit>
    void VisitRevived(PassList& list, const Listed* before, Visit visit);
    // Back into the start queue (if it has not started) and the passes it was parked from.
    void Unpark(Component& component);
    // False when the component leaves the start queue: started, or parked.
    bool StartOrKeepWaiting(Component& component);
    void DestroyComponentNow(Component& component);
    void TearDown(SceneObject& object);
    static void MarkAwake(SceneObject& object);

    RoutineScheduler& m_routines;
    const Time& m_time;
    WorldServices m_services;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<PendingDestroy> m_pendingDestroys;
    double m_nextDestroyDue = std::numeric_limits<double>::infinity();  // the earliest dueAt pending
    std::vector<SceneObject*> m_doomed;  // DestroyNow's list, kept for its room
    Scene* m_defaultScene = nullptr;
    bool m_tearingDown = false;  // the world is going: detaching objects runs no hooks
    mutable std::map<FindKey, std::vector<void*>> m_finds;  // the T* found, as void*
    std::uint64_t m_nextObjectSequence = 1;
    std::uint64_t m_nextComponentSequence = 1;
    // Not started yet, on an active object (or one that was when last looked at): a component on
    // an inactive object, or switched off, is parked outside the queue until its object becomes
    // active or it is switched on, so that hidden screens and parts kept off cost the start pass
    // nothing.
    PassList m_waitingToStart;
    // Parked components woken during a pass after its place: they are visited in that pass, as
    // they would have been had they stayed in the list. Sorted like the list.
    std::vector<Listed> m_revived;
    PassList* m_running = nullptr;   // the list whose pass runs
    const Listed* m_passAt = nullptr;  // the entry that pass is at
    PassList m_physicsStepPass, m_framePass, m_afterFramePass;
    PassList& HookList(ComponentKind::Hook hook);
    bool m_inPass = false;
};

}  // namespace Engine
