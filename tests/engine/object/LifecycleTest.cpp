#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle/Handle.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Writes every hook it receives into a shared journal, tagged with its object's name.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : m_journal(journal) {}
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* hook) { m_journal.push_back(ObjectName() + ":" + hook); }
    std::vector<std::string>& m_journal;
};

class LifecycleTest : public ::testing::Test {
protected:
    Testing::TestWorld world;
    std::vector<std::string> journal;

    Recorder& MakeRecorder(const std::string& name, Transform* parent = nullptr) {
        return world.Create(name, parent).AddComponent<Recorder>(journal);
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstFrame) {
    MakeRecorder("a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:created", "a:enabled"}));
    world.Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "a:frame", "a:frame"}));
}

// A frame-hook component that creates one recorded object from its first frame.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& journal) : m_journal(journal) {}
    void OnFrame() override {
        if (std::exchange(m_spawned, true)) return;
        GetWorld().CreateObject("spawned").AddComponent<Recorder>(m_journal);
    }

private:
    std::vector<std::string>& m_journal;
    bool m_spawned = false;
};

// The frame passes visit only the components whose class has the hook, in the order of their
// objects' creation and then of their attaching; a component made during a pass waits for the
// next frame's start.
TEST_F(LifecycleTest, FramePassesKeepTheWorldsOrderAndWhatJoinsMidPassWaitsForTheNextFrame) {
    SceneObject& older = world.Create("older");
    MakeRecorder("newer");
    struct Quiet : Component {};
    older.AddComponent<Quiet>();
    older.AddComponent<Recorder>(journal);  // added after "newer" exists, yet runs in its object's place
    world.Frames(1);
    Take();
    world.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"older:frame", "newer:frame"}));

    world.Create("spawner").AddComponent<Spawner>(journal);
    world.Frames(1);  // the spawner starts, and spawns during the frame pass
    EXPECT_EQ(Take(), (std::vector<std::string>{"older:frame", "newer:frame", "spawned:created", "spawned:enabled"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"spawned:start", "older:frame", "newer:frame", "spawned:frame"}));
}

TEST_F(LifecycleTest, DeactivatingDisablesComponentsOfTheWholeHierarchyAndReactivatingEnables) {
    Recorder& parent = MakeRecorder("parent");
    MakeRecorder("child", &parent.GetTransform());
    world.Frames(1);
    Take();

    parent.GetSceneObject().SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent:disabled", "child:disabled"}));
    world.Frames(1);
    EXPECT_TRUE(Take().empty()) << "inactive objects get no per-frame hook";

    parent.GetSceneObject().SetActive(true);
    world.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent:enabled", "child:enabled", "parent:frame", "child:frame"}))
        << "start does not run again, creation does not run again";
}

TEST_F(LifecycleTest, ObjectCreatedInactiveRunsItsCreationHookWhenFirstActivated) {
    SceneObject& object = world.World().CreateDormant("late");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal);
    world.World().Awaken(object);
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"late:created", "late:enabled"}));
}

// Runs a given action from its start.
class StartAction : public Component {
public:
    std::function<void()> m_action;
    void OnStart() override { m_action(); }
};

// Components of hidden objects, or switched off, wait frames for their start; once shown or
// switched on by a start hook, those after it in the world's order start in that same pass, those
// before it at the next frame; hidden or switched off and back once started, none starts twice.
TEST(LifecycleWaitingStart, HiddenOrSwitchedOffComponentsStartOnceBackInTheWorldsOrder) {
    struct WaitingRow {
        const char* what;
        bool hidden;  // else switched off
        std::vector<std::string> onReturn;  // the hooks the return itself runs
    };
    const WaitingRow rows[] = {
        {"hidden object", true, {"before:created", "before:enabled", "after:created", "after:enabled"}},
        {"switched off", false, {"before:enabled", "after:enabled"}},
    };
    for (const WaitingRow& row : rows) {
        SCOPED_TRACE(row.what);
        Testing::TestWorld world;
        std::vector<std::string> journal;
        const auto take = [&journal] { return std::exchange(journal, {}); };
        const auto set = [&row](Recorder& recorder, bool on) {
            if (row.hidden) recorder.GetSceneObject().SetActive(on);
            else recorder.SetEnabled(on);
        };
        const auto waiting = [&](const std::string& name) -> Recorder& {
            SceneObject& object = world.World().CreateDormant(name);
            if (row.hidden) object.SetActive(false);
            Recorder& recorder = object.AddComponent<Recorder>(journal);
            if (!row.hidden) recorder.SetEnabled(false);
            world.World().Awaken(object);
            return recorder;
        };
        Recorder& before = waiting("before");
        SceneObject& returner = world.Create("returner");
        Recorder& after = waiting("after");
        take();
        world.Frames(2);
        EXPECT_TRUE(take().empty());
        returner.AddComponent<StartAction>().m_action = [&] {
            set(before, true);
            set(after, true);
        };
        world.Frames(1);
        std::vector<std::string> expected = row.onReturn;
        expected.insert(expected.end(), {"after:start", "after:frame"});
        EXPECT_EQ(take(), expected);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:start", "before:frame", "after:frame"}));
        set(before, false);
        set(before, true);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:disabled", "before:enabled", "before:frame", "after:frame"}))
            << "a start runs once";
    }
}

// Runs a given action once, from its next frame hook.
class FrameAction : public Component {
public:
    std::function<void()> m_action;
    void OnFrame() override {
        if (m_action) std::exchange(m_action, {})();
    }
};

// A started component on a hidden object, or switched off itself, leaves the frame pass until it
// is shown or switched on again; brought back by a frame hook, it runs in that same pass when it
// comes after the hook in the world's order, else from the next frame, and never twice a pass
// however often it goes and comes back.
TEST(LifecycleSitOut, HiddenOrDisabledComponentsSitOutTheFramePassAndRejoinItInTheWorldsOrder) {
    struct SitOutRow {
        const char* what;
        void (*set)(Recorder& recorder, bool on);
    };
    const SitOutRow rows[] = {
        {"hidden object", [](Recorder& r, bool on) { r.GetSceneObject().SetActive(on); }},
        {"disabled component", [](Recorder& r, bool on) { r.SetEnabled(on); }},
    };
    for (const SitOutRow& row : rows) {
        SCOPED_TRACE(row.what);
        Testing::TestWorld world;
        std::vector<std::string> journal;
        const auto take = [&journal] { return std::exchange(journal, {}); };
        Recorder& before = world.Create("before").AddComponent<Recorder>(journal);
        FrameAction& action = world.Create("action").AddComponent<FrameAction>();
        Recorder& after = world.Create("after").AddComponent<Recorder>(journal);
        world.Frames(1);
        take();
        row.set(before, false);
        row.set(after, false);
        world.Frames(2);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:disabled", "after:disabled"}));

        action.m_action = [&] {
            row.set(before, true);
            row.set(after, true);
        };
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:enabled", "after:enabled", "after:frame"}));
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));

        action.m_action = [&] {
            for (Recorder* recorder : {&before, &after}) {
                row.set(*recorder, false);
                row.set(*recorder, true);
            }
        };
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "before:disabled", "before:enabled",
                                                    "after:disabled", "after:enabled", "after:frame"}));
        for (int i = 0; i < 2; ++i) {
            row.set(after, false);
            world.Frames(1);
            row.set(after, true);
        }
        take();
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));
        // Switched off, it stays out while its object is hidden and shown again.
        after.SetEnabled(false);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"after:disabled", "before:frame"}));
        after.GetSceneObject().SetActive(false);
        after.GetSceneObject().SetActive(true);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame"}));
        after.SetEnabled(true);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"after:enabled", "before:frame", "after:frame"}));
    }
}

// Writes its frames into a journal; goes idle from its own hook when asked to.
class IdleWorker : public Component {
public:
    explicit IdleWorker(std::vector<std::string>& journal) : m_journal(journal) {}
    bool m_restAfterFrame = false;
    void OnFrame() override {
        m_journal.push_back(ObjectName() + ":frame");
        if (std::exchange(m_restAfterFrame, false)) SetIdle(ComponentKind::kFrame, true);
    }
    void Rest(bool idle) { SetIdle(ComponentKind::kFrame, idle); }

private:
    std::vector<std::string>& m_journal;
};

// An idle component is not called by the frame pass, whether it said so from its own hook or
// from outside it; given work by a frame hook, it runs in that same pass when it comes after the
// hook in the world's order, else from the next frame, never twice a pass; and work given while
// its object is hidden waits for the object to be shown, as idleness outlasts hiding.
TEST(LifecycleIdle, IdleComponentsLeaveTheFramePassUntilTheyHaveWorkAndRejoinItInTheWorldsOrder) {
    struct IdleRow {
        const char* what;
        void (*rest)(IdleWorker& worker, Testing::TestWorld& world);
    };
    const IdleRow rows[] = {
        {"idle from its own hook",
         [](IdleWorker& w, Testing::TestWorld& world) {
             w.m_restAfterFrame = true;
             world.Frames(1);
         }},
        {"idle from outside", [](IdleWorker& w, Testing::TestWorld&) { w.Rest(true); }},
    };
    for (const IdleRow& row : rows) {
        SCOPED_TRACE(row.what);
        Testing::TestWorld world;
        std::vector<std::string> journal;
        const auto take = [&journal] { return std::exchange(journal, {}); };
        IdleWorker& before = world.Create("before").AddComponent<IdleWorker>(journal);
        FrameAction& action = world.Create("action").AddComponent<FrameAction>();
        IdleWorker& after = world.Create("after").AddComponent<IdleWorker>(journal);
        world.Frames(1);
        take();
        row.rest(before, world);
        row.rest(after, world);
        take();
        world.Frames(2);
        EXPECT_EQ(take(), (std::vector<std::string>{}));

        action.m_action = [&] {
            before.Rest(false);
            after.Rest(false);
        };
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"after:frame"}));
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));

        // Idle and back within one pass, by a hook before it and by itself.
        action.m_action = [&] {
            after.Rest(true);
            after.Rest(false);
        };
        after.m_restAfterFrame = true;
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));
        after.Rest(false);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));

        // Work given while hidden waits for the object; shown while idle, it stays out.
        row.rest(after, world);
        take();
        after.GetSceneObject().SetActive(false);
        after.Rest(false);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame"}));
        after.GetSceneObject().SetActive(true);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));
        row.rest(after, world);
        take();
        after.GetSceneObject().SetActive(false);
        after.GetSceneObject().SetActive(true);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame"}));
        after.Rest(false);
        world.Frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"before:frame", "after:frame"}));
    }
}

TEST_F(LifecycleTest, DisablingOneComponentSkipsOnlyItsHooks) {
    Recorder& a = MakeRecorder("a");
    world.Frames(1);
    Take();
    a.SetEnabled(false);
    world.Frames(1);
    a.SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:disabled", "a:enabled"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildrenAlong) {
    Recorder& parent = MakeRecorder("parent");
    Recorder& child = MakeRecorder("child", &parent.GetTransform());
    Handle<SceneObject> parentObject(parent.GetSceneObject());
    Handle<SceneObject> childObject(child.GetSceneObject());
    Handle<Recorder> childComponent(child);
    Handle<Component> childAsBase(child);
    world.Frames(1);
    Take();

    world.World().Destroy(parent.GetSceneObject());
    EXPECT_TRUE(parentObject) << "still alive until the frame ends";
    world.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent:frame", "child:frame", "parent:disabled",
                                                "parent:destroyed", "child:disabled", "child:destroyed"}));
    EXPECT_FALSE(parentObject);
    EXPECT_FALSE(childObject);
    EXPECT_FALSE(childComponent);
    EXPECT_FALSE(childAsBase);
    EXPECT_TRUE(childComponent == nullptr);
    EXPECT_EQ(world.World().ObjectCount(), 0u);
}

// Whether the doomed are the newest objects or older ones moved under a new parent, exactly
// they leave, and the others keep their order (the order searches and passes follow).
TEST(WorldDestroy, TakesExactlyTheDoomedAndKeepsTheOthersInOrder) {
    struct DoomCase {
        const char* doomed;
        const char* reparented;  // an older object moved under the doomed one first, or null
        std::vector<std::string> left;
    };
    const std::vector<DoomCase> cases = {
        {"e", nullptr, {"a", "b", "c", "d"}},
        {"c", nullptr, {"a", "b", "d", "e"}},
        {"d", "a", {"b", "c", "e"}},
        {"e", "b", {"a", "c", "d"}},
        {"a", nullptr, {"b", "c", "d", "e"}},
    };
    for (const DoomCase& row : cases) {
        SCOPED_TRACE(std::string("destroying ") + row.doomed + " holding " +
                     (row.reparented ? row.reparented : "nothing older"));
        Testing::TestWorld fresh;
        for (const char* name : {"a", "b", "c", "d", "e"}) fresh.Create(name);
        SceneObject* doomed = fresh.World().FindByName(row.doomed);
        if (row.reparented)
            fresh.World().FindByName(row.reparented)->GetTransform().SetParent(&doomed->GetTransform());
        fresh.World().Destroy(*doomed);
        fresh.Frames(1);
        std::vector<std::string> left;
        for (const auto& object : fresh.World().Objects()) left.push_back(object->Name());
        EXPECT_EQ(left, row.left);
    }
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    Recorder& a = MakeRecorder("a");
    Handle<Recorder> handle(a);
    world.World().Destroy(a.GetSceneObject(), 0.1f);
    world.Frames(4);  // 0.08 s
    EXPECT_TRUE(handle);
    world.Frames(1);  // 0.10 s
    EXPECT_FALSE(handle);
}

// Delayed destroys asked for in any order, some while others wait and one from a destroy hook,
// each go at the end of the first frame at or past their time (frames are 0.02 s).
TEST(WorldDestroy, DelayedDestroysGoEachWhenDueWhateverTheOrderTheyWereAskedIn) {
    struct DelayedDoom {
        const char* name;
        int askedAfterFrames;
        float delay;
        int goneAfterFrames;
    };
    const std::vector<DelayedDoom> dooms{
        {"late", 0, 0.3f, 15},
        {"first asked", 0, 0.1f, 5},
        {"asked later, due sooner", 2, 0.04f, 4},
        {"asked later, due at once", 6, 0.0f, 7},
        {"asked by a destroy hook", -1, 0.06f, 8},  // asked as "first asked" goes, at 0.10 s
    };
    struct AsksOnDestroy : Component {
        std::function<void()> ask;
        void OnDestroyed() override { ask(); }
    };
    Testing::TestWorld fresh;
    std::vector<Handle<SceneObject>> objects;
    for (const DelayedDoom& doom : dooms) objects.emplace_back(fresh.Create(doom.name));
    objects[1]->AddComponent<AsksOnDestroy>().ask = [&] { fresh.World().Destroy(*objects[4], dooms[4].delay); };
    for (int frame = 0; frame <= 16; ++frame) {
        for (std::size_t i = 0; i < dooms.size(); ++i) {
            SCOPED_TRACE(std::string(dooms[i].name) + " after " + std::to_string(frame) + " frames");
            EXPECT_EQ(static_cast<bool>(objects[i]), frame < dooms[i].goneAfterFrames);
            if (dooms[i].askedAfterFrames == frame) fresh.World().Destroy(*objects[i], dooms[i].delay);
        }
        fresh.Frames(1);
    }
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder& a = MakeRecorder("a");
    Handle<Recorder> component(a);
    Handle<SceneObject> object(a.GetSceneObject());
    world.World().Destroy(a);
    world.Frames(1);
    EXPECT_FALSE(component);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    world.Create("bad").AddComponent<Thrower>();
    MakeRecorder("good");
    world.Frames(1);
    EXPECT_TRUE(world.Logged("exception: boom"));
    EXPECT_EQ(Take().back(), "good:frame");
}

TEST(Find, FindsActiveComponentsUnlessAskedForInactiveOnes) {
    Testing::TestWorld world;
    struct Marker : Component {};
    SceneObject& hidden = world.Create("hidden");
    Marker& hiddenMarker = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(world.World().FindFirst<Marker>(), nullptr);
    EXPECT_EQ(world.World().FindFirst<Marker>(true), &hiddenMarker);
    Marker& shown = world.Create("shown").AddComponent<Marker>();
    EXPECT_EQ(world.World().FindFirst<Marker>(), &shown);
    world.Create("tagged").SetTag("Player");
    EXPECT_EQ(world.World().FindWithTag("Player")->Name(), "tagged");
    EXPECT_EQ(world.World().FindByName("hidden"), nullptr);
}

// Searches by type are remembered between frames; every change to what is findable must show in
// the next answer, in the world's order.
TEST(Find, FindAllFollowsEveryChangeToWhatIsFindable) {
    Testing::TestWorld world;
    struct Marker : Component {};
    const auto found = [&](bool includeInactive = false) { return world.World().FindAll<Marker>(includeInactive); };
    SceneObject& first = world.Create("first");
    Marker& a = first.AddComponent<Marker>();
    EXPECT_EQ(found(), std::vector<Marker*>{&a});
    Marker& b = first.AddComponent<Marker>();
    EXPECT_EQ(found(), (std::vector<Marker*>{&a, &b}));
    SceneObject& child = world.Create("child", &first.GetTransform());
    Marker& c = child.AddComponent<Marker>();
    EXPECT_EQ(found(), (std::vector<Marker*>{&a, &b, &c}));

    first.SetActive(false);  // the child goes inactive with it
    EXPECT_TRUE(found().empty());
    EXPECT_EQ(found(true), (std::vector<Marker*>{&a, &b, &c}));
    first.SetActive(true);
    EXPECT_EQ(found(), (std::vector<Marker*>{&a, &b, &c}));

    world.World().Destroy(b);
    world.Frames(1);
    EXPECT_EQ(found(), (std::vector<Marker*>{&a, &c}));
    world.World().Destroy(child);  // out of the searches at once, gone at the end of the frame
    EXPECT_EQ(found(), std::vector<Marker*>{&a});
    world.Frames(1);
    EXPECT_EQ(found(true), std::vector<Marker*>{&a});
    SceneObject& dormant = world.World().CreateDormant("dormant");
    Marker& d = dormant.AddComponent<Marker>();
    EXPECT_EQ(found(true), std::vector<Marker*>{&a});
    world.World().Awaken(dormant);
    EXPECT_EQ(found(), (std::vector<Marker*>{&a, &d}));
}

}  // namespace
