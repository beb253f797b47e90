#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/Notification.h"
#include "engine/object/World.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Owns a notification, as a button owns its click.
struct Bell : Component {
    Notification<int> rung;
};

// Listens, while enabled, to a bell on another object and to a notification that outlives it.
struct Ear : Component {
    Bell* bell = nullptr;
    Notification<int>* lasting = nullptr;
    int heard = 0;
    void OnEnabled() override {
        if (bell) m_subscriptions.Listen(bell->rung, [this](int n) { heard += n; }, *bell);
        if (lasting) m_subscriptions.Listen(*lasting, [this](int n) { heard += 10 * n; });
    }
};

class SubscriptionsTest : public ::testing::Test {
protected:
    SubscriptionsTest() {
        bell = &world.Create("Bell").AddComponent<Bell>();
        ear = &world.Create("Ear").AddComponent<Ear>();
        ear->bell = bell;
        ear->lasting = &lasting;
        ear->SetEnabled(false);
        ear->SetEnabled(true);  // the listeners join when enabled, after the fields are set
    }
    int Ring() {
        const int before = ear ? ear->heard : 0;
        bell->rung.Raise(1);
        lasting.Raise(1);
        return ear ? ear->heard - before : 0;
    }

    Notification<int> lasting;  // declared first: it outlives the world, as the runtime's do
    Testing::TestWorld world;
    Bell* bell = nullptr;
    Ear* ear = nullptr;
};

// Every way a component stops being enabled takes its listeners back; enabling again listens once.
TEST_F(SubscriptionsTest, EveryWayOfDisablingTakesTheListenersBack) {
    struct Case {
        const char* name;
        std::function<void(Ear&)> end;
        std::function<void(Ear&)> again;  // empty when the ear is gone
    };
    const Case cases[] = {
        {"disabled", [](Ear& e) { e.SetEnabled(false); }, [](Ear& e) { e.SetEnabled(true); }},
        {"object deactivated", [](Ear& e) { e.GetSceneObject().SetActive(false); },
         [](Ear& e) { e.GetSceneObject().SetActive(true); }},
        {"object destroyed", [](Ear& e) { e.GetSceneObject().GetWorld().Destroy(e.GetSceneObject()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ear) {
            ear = &world.Create("Ear").AddComponent<Ear>();
            ear->bell = bell;
            ear->lasting = &lasting;
            ear->SetEnabled(false);
            ear->SetEnabled(true);
        }
        ASSERT_EQ(Ring(), 11);
        c.end(*ear);
        world.Frames(1);  // a destroy happens at the end of the frame
        if (!c.again) {
            ear = nullptr;
            EXPECT_EQ(Ring(), 0);
            continue;
        }
        EXPECT_EQ(Ring(), 0);
        c.again(*ear);
        EXPECT_EQ(Ring(), 11) << "heard exactly once after enabling again";
    }
}

// A listened-to object that dies first is left alone when the listener is disabled later.
TEST_F(SubscriptionsTest, ADestroyedSourceIsNotReachedWhenTheListenerIsDisabled) {
    world.World().Destroy(bell->GetSceneObject());
    world.Frames(1);
    bell = nullptr;
    ear->SetEnabled(false);
    lasting.Raise(1);
    EXPECT_EQ(ear->heard, 0);
}

}  // namespace

namespace {

// Those told are the listeners subscribed when a raise began, minus those unsubscribed since,
// however the listeners change the list meanwhile, and a raise from within a raise tells the
// list as it then stands; once a raise is over nothing of the listeners is held on to.
TEST(NotificationRaise, TellsThoseSubscribedAtItsStartMinusThoseGoneAndHoldsNothingAfter) {
    Engine::Notification<int> notification;
    std::vector<std::string> told;
    Engine::Notification<int>::ListenerId first = 0, second = 0, late = 0;
    const auto captured = std::make_shared<int>(0);
    first = notification.Subscribe([&](int n) {
        told.push_back("first " + std::to_string(n));
        if (n == 1) {
            notification.Unsubscribe(first);
            notification.Unsubscribe(second);
            late = notification.Subscribe([&](int m) { told.push_back("late " + std::to_string(m)); });
            notification.Raise(2);
        }
    });
    second = notification.Subscribe([&, captured](int n) { told.push_back("second " + std::to_string(n)); });
    notification.Subscribe([&](int n) { told.push_back("third " + std::to_string(n)); });

    notification.Raise(1);
    EXPECT_EQ(told, (std::vector<std::string>{"first 1", "third 2", "late 2", "third 1"}));
    EXPECT_EQ(captured.use_count(), 1) << "the unsubscribed listener is let go of";
    told.clear();
    notification.Raise(3);
    EXPECT_EQ(told, (std::vector<std::string>{"third 3", "late 3"}));
    notification.Unsubscribe(late);
}

}  // namespace
