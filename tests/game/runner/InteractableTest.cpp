/*
 * Checks who may trigger an interactable, what happens to it afterwards, and how the runner's own
 * controller reacts to volumes. The filter test moves a real collider through a coin over many
 * frames, while the others call OnTriggerEnter or OnInteraction directly, so no physics step is
 * needed to reach the code. Results are read from the level fixture's coin count, from active
 * flags or from the runner's state. Coin checks compare against a count taken beforehand, so they
 * don't depend on the starting balance.
 */
#include <gtest/gtest.h>

#include "../obstacles/LevelFixture.h"
#include "engine/physics/RigidBody.h"
#include "game/runner/interactables/Collectible.h"
#include "game/runner/interactables/InteractionController.h"
#include "game/runner/interactables/MoneyCollectible.h"

namespace {

using Tarnel::RunnerGenerator::Collectible;
using Testing::LevelFixture;

// A layer and tag for the moving collider. The first row passes both filters and the other rows
// break just one, so a failure points at the filter that let it through.
struct FilterCase {
    const char* name;
    int layer;
    const char* tag;
    bool admitted;
    friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class InteractableFilter : public ::testing::TestWithParam<FilterCase> {};

// A coin is taken only by a collider on an admitted layer carrying an admitted tag; the runner
// really runs through the coin's trigger.
TEST_P(InteractableFilter, TakesMoneyOnlyFromAdmittedColliders) {
    LevelFixture level;
    auto& coin = level.Place<MoneyCollectible>("Coin", {"Player"});
    coin.GetTransform().SetPosition({0, 0, 5});
    coin.m_Money = 30;

    Engine::SceneObject& mover = level.World().Create("Mover");
    mover.SetLayer(GetParam().layer);
    mover.SetTag(GetParam().tag);
    // Kinematic, so the body is moved by the positions set in the loop and not by forces.
    mover.AddComponent<Engine::RigidBody>().m_IsKinematic = true;
    mover.AddComponent<Engine::SphereCollider>();
    const auto before = level.InGameCoins();
    // Steps of 0.1 carry the mover from z = 0 to z = 10 with the coin at z = 5, one frame at each
    // step. It enters and leaves the trigger, so a coin credited twice would show as 60.
    for (int step = 0; step <= 100; ++step) {
        mover.GetTransform().SetPosition({0, 0, 0.1f * static_cast<float>(step)});
        level.World().Frames(1);
    }
    EXPECT_EQ(level.InGameCoins() - before, GetParam().admitted ? 30 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Interactables, InteractableFilter,
    ::testing::Values(FilterCase{"LayerAndTag", LevelFixture::kRunnerLayer, "Player", true},
                      FilterCase{"WrongLayer", 3, "Player", false},
                      FilterCase{"WrongTag", LevelFixture::kRunnerLayer, "Weapon", false},
                      FilterCase{"TagCaseMatters", LevelFixture::kRunnerLayer, "player", false}),
    [](const auto& param) { return std::string(param.param.name); });

// The destroy waits for the delayed call even with no delay, and only hides the container.
TEST(Interactables, DestroyHidesTheContainerAfterTheDelayedCall) {
    LevelFixture level;
    auto& pickUp = level.Place<Collectible>("PickUp");
    pickUp.m_DestroyOnInteraction = true;
    pickUp.m_DestroyDelay = 0.0f;

    pickUp.OnInteraction(level.Bullet());
    // Nothing may be hidden within the interaction call itself, even though the delay is zero.
    EXPECT_TRUE(pickUp.m_Container->ActiveSelf());
    EXPECT_TRUE(pickUp.m_Colliders.front()->Enabled());

    level.World().Frames(1);
    // One frame is enough for a zero delay. The container and the collider go off while the object
    // itself stays active.
    EXPECT_FALSE(pickUp.m_Container->ActiveSelf());
    EXPECT_FALSE(pickUp.m_Colliders.front()->Enabled());
    EXPECT_TRUE(pickUp.GetSceneObject().ActiveSelf());

    // A later destroy waits its delay.
    auto& later = level.Place<Collectible>("Later");
    later.m_DestroyOnInteraction = true;
    later.m_DestroyDelay = 0.5f;
    later.OnInteraction(level.Bullet());
    // At 0.02 s a frame this is 0.4 s, short of the 0.5 s delay; the ten frames that follow bring
    // it to 0.6 s.
    level.World().Frames(20);
    EXPECT_TRUE(later.m_Container->ActiveSelf());
    level.World().Frames(10);
    EXPECT_FALSE(later.m_Container->ActiveSelf());
}

// The tag of the volume and the pick-up's own tag decide the outcome together: BossStickman
// survives Finish but not SoloLevel, and a volume with another tag clears nothing.
struct ClearCase {
    const char* name;
    const char* volumeTag;
    const char* ownTag;
    bool staysActive;
    friend void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }
};

class InteractableClearedByVolume : public ::testing::TestWithParam<ClearCase> {};

// The finish and solo-run volumes clear what they touch, interacted with or not.
TEST_P(InteractableClearedByVolume, DisappearsUnlessItIsABossStickmanAtTheFinish) {
    LevelFixture level;
    // The pick-up admits just "Player", a tag that none of the volumes carries, so what clears it
    // here cannot be an ordinary interaction.
    auto& pickUp = level.Place<Collectible>("PickUp", {"Player"});
    pickUp.GetSceneObject().SetTag(GetParam().ownTag);
    Engine::SceneObject& volume = level.World().Create("Volume");
    volume.SetTag(GetParam().volumeTag);
    auto& collider = volume.AddComponent<Engine::BoxCollider>();

    pickUp.OnTriggerEnter(collider);
    EXPECT_EQ(pickUp.GetSceneObject().ActiveSelf(), GetParam().staysActive);
}

INSTANTIATE_TEST_SUITE_P(Interactables, InteractableClearedByVolume,
                         ::testing::Values(ClearCase{"Finish", "Finish", "Untagged", false},
                                           ClearCase{"FinishSparesBossStickman", "Finish", "BossStickman", true},
                                           ClearCase{"SoloLevel", "SoloLevel", "Untagged", false},
                                           ClearCase{"SoloLevelTakesBossStickman", "SoloLevel", "BossStickman", false},
                                           ClearCase{"OtherVolume", "Obstacle", "Untagged", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Money counts whatever the game state, each coin on its own.
TEST(Collectibles, EachCoinIsCreditedOnce) {
    LevelFixture level;
    auto& first = level.Place<MoneyCollectible>("First");
    auto& second = level.Place<MoneyCollectible>("Second");
    second.m_Money = 7;
    const auto before = level.InGameCoins();
    first.OnTriggerEnter(level.Body());
    second.OnTriggerEnter(level.Body());
    // The second coin is worth 7, and the first keeps its default, which has to be 50 for the sum
    // to be 57.
    EXPECT_EQ(level.InGameCoins() - before, 57);
}

using State = Tarnel::Managers::GameManager::State;

// Makes an object that uses the tag as its name too. The collider belongs to that object, so the
// returned reference is good only while the object lives in the level's world.
Engine::Collider& Volume(LevelFixture& level, const char* tag) {
    Engine::SceneObject& volume = level.World().Create(tag);
    volume.SetTag(tag);
    return volume.AddComponent<Engine::BoxCollider>();
}

// The runner-side volumes act only while playing; money does not care (above).
TEST(InteractionController, LeavesTheMudOnlyWhilePlaying) {
    LevelFixture level;
    auto& controller = level.Runner().GetSceneObject().AddComponent<Tarnel::Game::InteractionController>();
    Engine::Collider& exit = Volume(level, "MudExit");
    using RunnerState = Tarnel::RunnerGenerator::Runner::State;

    // Before play the exit is ignored and the runner stays in Mud, the state in which it starts.
    level.SetState(State::WaitingTapToPlay);
    controller.OnTriggerEnter(exit);
    EXPECT_EQ(level.Runner().m_State, RunnerState::Mud);

    level.SetState(State::Playing);
    controller.OnTriggerEnter(exit);
    EXPECT_EQ(level.Runner().m_State, RunnerState::Runner);
    EXPECT_EQ(Tarnel::Managers::GameManager::Instance()->m_State, State::Failed);  // it left the mud unarmed
    // Leaving the mud has just set the state to Failed, so play has to be restored or the entry
    // volume would be ignored too.
    level.SetState(State::Playing);
    controller.OnTriggerEnter(Volume(level, "MudEnter"));
    EXPECT_EQ(level.Runner().m_State, RunnerState::Mud);
}

}  // namespace
