/*
 * Checks the static event bus by raising named events and comparing the order in which listeners
 * write to a shared journal. Each fixture test builds a world holding one EventManager, makes
 * labelled listeners that append to the same vector, then subscribes, raises and compares. The
 * journal is cleared between phases so each comparison covers only the latest raise. The last test
 * builds its own world without a manager, because the fixture would create one.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/events/EventManager.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::EventListener;
using Tarnel::Managers::EventManager;
using Tarnel::Managers::EventParams;

struct Listener : Engine::Component {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // Null parameters or a missing "levelindex" leave the bare label. The value must be stored as
    // an int, since any_cast<int> throws on any other type.
    void Heard(const EventParams* params) {
        std::string entry = label;
        if (params && params->count("levelindex")) entry += std::to_string(std::any_cast<int>(params->at("levelindex")));
        journal->push_back(entry);
    }
    void Other(const EventParams*) { journal->push_back(label + "-other"); }
    void Fails(const EventParams*) { throw std::runtime_error("listener failed"); }
    // Builds a new EventListener on each call, so StopListening can only find the earlier
    // subscription by comparing the bound object and method.
    EventListener HeardListener() { return EventListener::Bind(*this, &Listener::Heard); }
};

class EventManagerTest : public ::testing::Test {
protected:
    Listener& MakeListener(const std::string& label) {
        auto& l = world.Create(label).AddComponent<Listener>();
        l.journal = &journal;
        l.label = label;
        return l;
    }
    // Must stay declared before bus, whose initialiser creates an object in this world.
    Testing::TestWorld world;
    EventManager& bus = world.Create("EventManager").AddComponent<EventManager>();
    std::vector<std::string> journal;
};

TEST_F(EventManagerTest, SameListenerTwiceRunsTwiceAndOneStopRemovesOne) {
    auto& a = MakeListener("a");
    EventManager::StartListening("PlayStart", a.HeardListener());
    EventManager::StartListening("PlayStart", a.HeardListener());
    EventManager::StartListening("PlayStart", EventListener::Bind(a, &Listener::Other));
    EventManager::TriggerEvent("PlayStart");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "a-other"}));

    journal.clear();
    // Removes one of the two identical subscriptions: "a", "a", "a-other" becomes "a", "a-other".
    EventManager::StopListening("PlayStart", a.HeardListener());
    EventManager::TriggerEvent("PlayStart");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a-other"}));
}

TEST_F(EventManagerTest, ParametersReachListenersAndNamesAreExact) {
    auto& a = MakeListener("a");
    EventManager::StartListening("FinishStart", a.HeardListener());
    EventParams params{{"levelindex", 4}};
    EventManager::TriggerEvent("FinishStart", &params);
    EventManager::TriggerEvent("FinishStart", nullptr);
    // Differs from the subscribed name only in case, so it must add nothing to the journal.
    EventManager::TriggerEvent("finishstart", &params);
    EventManager::StopListening("NeverUsed", a.HeardListener());
    EventManager::TriggerEvent("NeverUsed");
    EXPECT_EQ(journal, (std::vector<std::string>{"a4", "a"}));
}

TEST_F(EventManagerTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    struct Changer : Engine::Component {
        Listener* add = nullptr;
        Listener* remove = nullptr;
        // Edits the list of "E" while "E" is being raised, then raises another event from inside
        // the callback.
        void Change(const EventParams*) {
            EventManager::StartListening("E", add->HeardListener());
            EventManager::StopListening("E", remove->HeardListener());
            EventManager::TriggerEvent("Nested");
        }
    };
    auto& changer = world.Create("changer").AddComponent<Changer>();
    changer.add = &a;
    changer.remove = &b;
    EventManager::StartListening("E", EventListener::Bind(changer, &Changer::Change));
    EventManager::StartListening("E", b.HeardListener());
    EventManager::StartListening("Nested", EventListener::Bind(b, &Listener::Other));

    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"b-other", "b"}));  // nested raise first, b still called
    journal.clear();
    // With the changer gone, the second raise shows just its earlier edits: a was added and b
    // removed, leaving "a".
    EventManager::StopListening("E", EventListener::Bind(changer, &Changer::Change));
    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, AFailingOrDestroyedListenerDoesNotSilenceTheOthers) {
    auto& failing = MakeListener("failing");
    auto& gone = MakeListener("gone");
    auto& after = MakeListener("after");
    // Subscribed first, so its exception is thrown before the remaining listeners have had their
    // turn.
    EventManager::StartListening("E", EventListener::Bind(failing, &Listener::Fails));
    EventManager::StartListening("E", gone.HeardListener());
    EventManager::StartListening("E", after.HeardListener());
    world.World().Destroy(gone.GetSceneObject());  // destroyed without unsubscribing
    world.Frames(1);

    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(world.Logged("exception: listener failed"));
}

TEST(EventManagerTeardown, WithoutAManagerStoppingIsIgnoredAndListeningIsReported) {
    Testing::TestWorld world;
    auto& a = world.Create("a").AddComponent<Listener>();
    EventManager::StopListening("PlayStart", a.HeardListener());
    EventManager::TriggerEvent("PlayStart");
    // Has to be checked before StartListening, which logs an error when there is no manager.
    EXPECT_TRUE(world.LogLines().empty());
    EventManager::StartListening("PlayStart", a.HeardListener());
    EXPECT_TRUE(world.Logged("error: [EventManager] No EventManager is loaded; a listener of \"PlayStart\" is lost."));
}

}  // namespace
