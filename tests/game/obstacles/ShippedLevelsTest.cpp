#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/object/World.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/gates/Gate.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/Collectible.h"
#include "game/finish/FinishControllerV2.h"
#include "game/weapons/cleaning/DirtyWeapon.h"
#include "support/SceneSteps.h"
#include "support/TestWorld.h"

namespace {

using Operation = BaseSlotData::Operation;

// What the shipped levels hold between them: every gate and obstacle kind, money and weapon
// pick-ups, a mud phase with several dirty weapons, and the boss finish at the end.
TEST(ShippedLevels, TogetherUseEveryTrackKind) {
    std::set<std::string> kinds;
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        Testing::TestWorld world(MR_CONTENT_DIR);
        ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));  // as the game's boot does
        auto operation = Testing::LoadScene(world, level);
        ASSERT_TRUE(operation->IsDone()) << level;
        Engine::World& objects = world.World();
        ASSERT_NE(objects.FindFirst<Tarnel::RunnerGenerator::Runner>(), nullptr)
            << level << ": " << (world.LogLines().empty() ? std::string() : world.LogLines().back());
        EXPECT_NE(objects.FindFirst<Tarnel::Game::FinishControllerV2>(true), nullptr) << level;
        EXPECT_GE(objects.FindAll<DirtyWeapon>(true).size(), 2u) << level;
        for (auto* interactable : objects.FindAll<Tarnel::RunnerGenerator::Interactable>(true))
            kinds.insert(interactable->TypeName());
    }
    for (const char* kind : {"NumericGate", "ColorGate", "IncrementalGate", "BonusGate", "StaticObstacle",
                             "CrateObstacle", "EnemyObstacle", "GoblinObstacle", "HexagonObstacle", "SpinButtonObstacle",
                             "IceObstacle", "ChainBonusGate", "TowerObstacle", "TowerIncrementalObstacle", "BarrelScript",
                             "MoneyCollectible", "WeaponCollectible", "SkinCollectible"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

// Steering matters: the dirty weapons lie across the mud, the two gates of a choice stand on
// either side of the centre line (neither covers it), and where one gate of a pair is plainly
// better (it adds or multiplies, the other subtracts or divides) it changes sides from one such
// choice to the next.
TEST(ShippedLevels, SpreadTheirChoicesAcrossTheRoad) {
    constexpr float kGateHalfWidth = 1.5f;
    const auto gains = [](const Tarnel::RunnerGenerator::IncrementalGate& gate) {
        const Operation op = gate.m_SlotData->m_Operation;
        return op == Operation::Add || op == Operation::Multiply;
    };
    for (const char* level : {"Level_1", "Level_2", "Level_3", "Level_4", "Level_5"}) {
        SCOPED_TRACE(level);
        Testing::TestWorld world(MR_CONTENT_DIR);
        ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
        ASSERT_TRUE(Testing::LoadScene(world, level)->IsDone());
        std::set<float> dirtyLines;
        for (auto* dirty : world.World().FindAll<DirtyWeapon>(true)) dirtyLines.insert(dirty->GetTransform().Position().x);
        EXPECT_GE(dirtyLines.size(), 2u) << "every dirty weapon on one line";

        std::optional<bool> lastBetterOnLeft;
        for (auto* gate : world.World().FindAll<Tarnel::RunnerGenerator::IncrementalGate>(true)) {
            if (gate->m_RelatedGates.empty()) continue;
            auto* mate = dynamic_cast<Tarnel::RunnerGenerator::IncrementalGate*>(gate->m_RelatedGates.front().Get());
            const float x = gate->GetTransform().Position().x;
            if (!mate || x > mate->GetTransform().Position().x) continue;  // each pair once, from its left gate
            const float mateX = mate->GetTransform().Position().x;
            const float z = gate->GetTransform().Position().z;
            SCOPED_TRACE("the pair at z " + std::to_string(z));
            EXPECT_LE(x + kGateHalfWidth, 0.0f) << "the left gate covers the centre line";
            EXPECT_GE(mateX - kGateHalfWidth, 0.0f) << "the right gate covers the centre line";
            if (gains(*gate) == gains(*mate)) continue;
            const bool betterOnLeft = gains(*gate);
            if (lastBetterOnLeft) {
                EXPECT_NE(betterOnLeft, *lastBetterOnLeft) << "the better gate on the same side again";
            }
            lastBetterOnLeft = betterOnLeft;
        }
    }
}

}  // namespace
