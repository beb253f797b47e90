#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/object/World.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/gates/Gate.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/Collectible.h"
#include "game/finish/FinishControllerV2.h"
#include "game/weapons/cleaning/DirtyWeapon.h"
#include "support/SceneSteps.h"
#include "support/TestWorld.h"

namespace {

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

}  // namespace
