/*
 * Drives each obstacle kind through OnInteraction with the fixture's bullet or weapon collider and
 * checks health, breaking, payment and visible effects. Shots and bumps differ only in the
 * collider passed: the weapon's tag makes a contact a bump. Many obstacles take their health from
 * the upgrade values when the level-setup event is raised, so they must be placed before it.
 * Others are marked as finish obstacles and given their health by hand. The weapon statistics are
 * set separately and decide the loss per hit only for some kinds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LevelFixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/events/EventNames.h"
#include "game/obstacles/kinds/BarrelScript.h"
#include "game/obstacles/kinds/ChainBonusGate.h"
#include "game/obstacles/kinds/CrateObstacle.h"
#include "game/obstacles/kinds/EnemyObstacle.h"
#include "game/obstacles/kinds/GoblinObstacle.h"
#include "game/obstacles/kinds/HexagonObstacle.h"
#include "game/obstacles/kinds/IceObstacle.h"
#include "game/obstacles/kinds/StaticObstacle.h"
#include "game/obstacles/kinds/TowerObstacle.h"
#include "game/runner/interactables/MoneyFlyable.h"

namespace {

using namespace Tarnel::RunnerGenerator;
using Testing::LevelFixture;

// Announces that the level is set up. Only obstacles that already exist can react, so call it
// after placing them and filling in their fields.
void RaiseLevelSetupEnd() { Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kLevelSetupEnd); }

// Hits until the obstacle breaks; the number of hits it took (or -1 past `limit`).
template <class O>
int HitsToBreak(LevelFixture& level, O& obstacle, int limit = 50) {
    // The check follows each hit, so the returned number includes the breaking one. No frame runs
    // between hits, so breaking can't depend on an animation having finished.
    for (int hit = 1; hit <= limit; ++hit) {
        obstacle.OnInteraction(level.Bullet());
        if (obstacle.IsBroken()) return hit;
    }
    return -1;
}

// Upgrades 7.4 x 1 x 5 hits = 37: an ice block loses 7 a hit and needs six hits (37 ... 2, -5),
// and its pieces fall as its health passes their thresholds.
TEST(Obstacles, IceLosesAFixedShareAndShedsItsPieces) {
    LevelFixture level(7.4f, 1.0f);
    auto& ice = level.Place<IceObstacle>("Ice");
    Engine::SceneObject& piece = level.World().Create("Piece", &ice.GetTransform());
    piece.AddComponent<Engine::RigidBody>().m_IsKinematic = true;
    // The 50 is a percentage of full health, not a number of points. Three hits leave 30, 23 and
    // 16 of 37, or about 81, 62 and 43 %, so the piece comes loose on the third.
    ice.m_IcePieces = {IcePiece{&piece, 50, false}};
    RaiseLevelSetupEnd();
    EXPECT_EQ(ice.m_Health, 37);
    EXPECT_EQ(ice.m_DecreaseValue, 7);

    for (int hit = 0; hit < 3; ++hit) ice.OnInteraction(level.Bullet());
    EXPECT_EQ(ice.m_Health, 16);  // 43 % of 37: below the piece's 50
    EXPECT_TRUE(ice.m_IcePieces[0].m_isCrash);
    EXPECT_FALSE(piece.GetComponent<Engine::RigidBody>()->m_IsKinematic);
    // A loose piece moves under the level manager, so it is no longer a child of the ice block.
    EXPECT_EQ(piece.GetTransform().Parent(), &Tarnel::Managers::LevelManager::Instance()->GetTransform());
    EXPECT_EQ(HitsToBreak(level, ice), 3);
    EXPECT_EQ(ice.m_Health, -5);
    level.World().Frames(260);  // fallen pieces are gone 5 s later
    EXPECT_EQ(level.World().World().FindByName("Piece"), nullptr);
}

// The loss per hit is an integer division and can become 0, which makes the box immune to shots.
// Bumps are counted separately, so the fourth one still breaks it.
TEST(Obstacles, WithTinyUpgradesOnlyBumpsBreakAChainedBox) {
    LevelFixture level(0.5f, 1.0f);  // health trunc(0.5 x 5) = 2, decrease 2 / 5 = 0
    auto& box = level.Place<ChainBonusGate>("Chained");
    level.World().Frames(1);
    EXPECT_EQ(box.m_Health, 2);
    EXPECT_EQ(box.m_DecreaseValue, 0);
    // Fifty shots of zero loss leave the health at 2, and the helper gives up with -1.
    EXPECT_EQ(HitsToBreak(level, box), -1);
    for (int bump = 0; bump < 4; ++bump) box.OnInteraction(level.Weapon());
    EXPECT_TRUE(box.IsBroken());
}

// Damage is truncated at impact: a crate of 3 hit with 2.9 loses 2 a hit.
TEST(Obstacles, CrateTakesTheTruncatedCurrentDamage) {
    LevelFixture level;
    auto& crate = level.Place<CrateObstacle>("Crate");
    crate.m_ValueText = &level.World().Create("Label").AddComponent<Engine::TextLabel>();
    crate.m_isFinishObstacle = true;
    crate.m_Health = 3;
    level.Stats().m_Damage = 2.9f;
    EXPECT_EQ(HitsToBreak(level, crate), 2);
    // The label proves the truncation: 3 - 2 - 2 = -1. The hit count alone would not, since
    // untruncated hits of 2.9 would also need two.
    EXPECT_EQ(crate.m_ValueText->Text(), "-1");
    EXPECT_FALSE(crate.m_Colliders.front()->Enabled());
}

// Each bump pushes the runner back; the fourth also breaks the obstacle, which pays once even
// though the same bump's damage would break it again.
TEST(Obstacles, FourthBumpBreaksAndPaysOnce) {
    LevelFixture level;
    auto& crate = level.Place<CrateObstacle>("Crate");
    crate.m_isFinishObstacle = true;
    // Four bumps of 250 use up exactly 1000, so the bump limit and the health run out within the
    // same call. That is the case in which a double payment of 80 could appear.
    crate.m_Health = 1000;
    crate.m_GiveMoney = true;
    crate.m_Money = 40;
    level.Stats().m_Damage = 250.0f;
    const auto before = level.InGameCoins();
    auto& follower = *level.Runner().m_SplineController;
    for (int bump = 1; bump <= 3; ++bump) {
        // The direction is set forward again each round; otherwise the first push would hide a
        // later bump that did nothing.
        follower.m_Direction = Engine::SplineFollower::Direction::Forward;
        crate.OnInteraction(level.Weapon());
        EXPECT_EQ(follower.m_Direction, Engine::SplineFollower::Direction::Backward) << "bump " << bump;
        EXPECT_FALSE(crate.IsBroken());
    }
    crate.OnInteraction(level.Weapon());
    EXPECT_TRUE(crate.IsBroken());
    EXPECT_EQ(level.InGameCoins() - before, 40);
    // Hitting a broken crate must not pay again.
    crate.OnInteraction(level.Bullet());
    EXPECT_EQ(level.InGameCoins() - before, 40);
}

// A bullet (not tagged "Weapon") never pushes the runner back.
TEST(Obstacles, ShotsDoNotPushTheRunner) {
    LevelFixture level;
    auto& wall = level.Place<StaticObstacle>("Wall");
    auto& follower = *level.Runner().m_SplineController;
    // Six shots exceed the four contacts that would break an obstacle by bumping, so this also
    // shows that shots are not counted as bumps.
    for (int shot = 0; shot < 6; ++shot) wall.OnInteraction(level.Bullet());
    EXPECT_EQ(follower.m_Direction, Engine::SplineFollower::Direction::Forward);
    EXPECT_FALSE(wall.IsBroken());
}

// The upgrade of 2 gives a health of 10, and two hits of 7 leave 3 and then -4. The health itself
// may go negative, but the label stops at 0. The reward is the starting health of 10, not the 14
// points of damage dealt.
TEST(Obstacles, EnemyPaysItsHealthAndNeverShowsANegativeLevel) {
    LevelFixture level(2.0f, 1.0f);
    auto& enemy = level.Place<EnemyObstacle>("Enemy");
    enemy.m_LevelText = &level.World().Create("Level").AddComponent<Engine::TextLabel>();
    enemy.m_Animator = &level.World().Create("Body", &enemy.GetTransform()).AddComponent<Engine::Animator>();
    enemy.m_Type = EnemyObstacle::Type::Aiming;
    enemy.m_EnemyWeapon_Rifle = &level.World().Create("Rifle");
    RaiseLevelSetupEnd();
    level.World().Frames(1);
    EXPECT_EQ(enemy.m_Health, 10);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(enemy.m_Animator->GetTransform().LocalRotation()).y), 60.0f, 1e-3f);
    EXPECT_TRUE(enemy.m_EnemyWeapon_Rifle->ActiveSelf());

    level.Stats().m_Damage = 7.0f;
    const auto before = level.InGameCoins();
    enemy.OnInteraction(level.Bullet());
    level.World().Frames(1);
    EXPECT_EQ(enemy.m_LevelText->Text(), "Lv. 3");
    enemy.OnInteraction(level.Bullet());
    level.World().Frames(1);
    EXPECT_EQ(enemy.m_Health, -4);
    EXPECT_EQ(enemy.m_LevelText->Text(), "Lv. 0");
    EXPECT_EQ(enemy.m_Type, EnemyObstacle::Type::Death);
    EXPECT_FALSE(enemy.m_LevelText->GetSceneObject().ActiveSelf());
    EXPECT_EQ(level.InGameCoins() - before, 10);
}

// With one coin per 10 points: 100 % -> 75 % throws 2, -> 68 % none, -> 64 % one.
TEST(Obstacles, GoblinThrowsCoinsAsItLosesHealth) {
    LevelFixture level;
    level.Content().Write("templates/Coin.json", R"({"name": "Coin", "components": [
        {"type": "SphereCollider", "fields": {"m_IsTrigger": true}},
        {"type": "RigidBody"}, {"type": "MoneyFlyable"}]})");
    auto& goblin = level.Place<GoblinObstacle>("Goblin");
    goblin.m_isFinishObstacle = true;
    // With a maximum of 100, health points and percent are the same number, which keeps the steps
    // below easy to follow.
    goblin.m_MaxHealth = goblin.m_Health = 100;
    goblin.m_CreateMoneyPercent = 10;
    goblin.m_MoneyValue = 15;
    goblin.m_ReferenceMoney = Engine::TemplateRef{"Coin"};
    goblin.m_ForwardForce = 2.0f;
    level.World().Frames(1);

    auto coins = [&] { return level.World().World().FindAll<MoneyFlyable>(true).size(); };
    // Coins are counted from the percentage at the last throw. Losing 25 pays two and moves that
    // mark to 75, dropping the odd 5. At 68 only 7 are lost, so nothing is thrown and the mark
    // stays. At 64 the loss is 11, which pays one more. Moving the mark on every hit would lose
    // that third coin.
    const std::pair<float, std::size_t> steps[] = {{25.0f, 2}, {7.0f, 2}, {4.0f, 3}};
    for (const auto& [damage, thrown] : steps) {
        level.Stats().m_Damage = damage;
        goblin.OnInteraction(level.Bullet());
        EXPECT_EQ(coins(), thrown) << "at " << goblin.m_Health << " %";
    }
    EXPECT_EQ(goblin.m_hitMaxPercent, 64);
    const auto flyables = level.World().World().FindAll<MoneyFlyable>(true);
    EXPECT_EQ(flyables.front()->m_Money, 15);
    // Thrown coins belong to the level manager and not to the goblin that threw them.
    EXPECT_EQ(flyables.front()->GetTransform().Parent(), &Tarnel::Managers::LevelManager::Instance()->GetTransform());
    EXPECT_TRUE(goblin.m_BulletInteracted);
}

// A goblin's break pays nothing itself: its money was thrown.
TEST(Obstacles, GoblinBreakPaysNoIncome) {
    LevelFixture level(3.0f, 1.0f);
    auto& goblin = level.Place<GoblinObstacle>("Goblin");
    RaiseLevelSetupEnd();
    level.Stats().m_Damage = 100.0f;
    const auto before = level.InGameCoins();
    goblin.OnInteraction(level.Bullet());
    EXPECT_EQ(goblin.m_Type, GoblinObstacle::Type::Death);
    EXPECT_EQ(level.InGameCoins(), before);
    EXPECT_TRUE(level.World().Logged("goblinbreak?"));
}

// The texture repeats once per segment, so three hits give a vertical tiling of 3. The first hit
// lowers the mesh by 2 units over the following frames, and two more hits break the tower.
TEST(Obstacles, TowerSinksASegmentPerHitAndBreaksAfterTheLast) {
    LevelFixture level;
    auto& tower = level.Place<TowerObstacle>("Tower");
    tower.m_HitCount = 3;
    tower.m_MeshContainer = &level.World().Create("Mesh", &tower.GetTransform());
    auto cylinderMaterial = std::make_unique<Engine::Material>("Stone");
    auto& cylinder = level.World().Create("Cylinder").AddComponent<Engine::Renderer>();
    cylinder.SetSharedMaterial(cylinderMaterial.get());
    tower.m_Cylinder = &cylinder;
    RaiseLevelSetupEnd();
    EXPECT_FLOAT_EQ(cylinder.Material()->MainTextureTiling().y, 3.0f);

    tower.OnInteraction(level.Bullet());
    level.World().Frames(100);
    EXPECT_NEAR(tower.m_MeshContainer->GetTransform().LocalPosition().y, -2.0f, 1e-3f);
    EXPECT_EQ(HitsToBreak(level, tower), 2);
}

// The starting number is 3 x 1.5 x 4 = 18, and each hit removes 4.5 of it. A weapon damage of 1000
// changes nothing: after the first hit exactly three more are needed.
TEST(Obstacles, HexagonAlwaysTakesItsHitCount) {
    LevelFixture level(3.0f, 1.5f);
    auto& hexagon = level.Place<HexagonObstacle>("Hexagon");
    hexagon.m_HitCount = 4;
    hexagon.m_ValueText = &level.World().Create("Label").AddComponent<Engine::TextLabel>();
    RaiseLevelSetupEnd();
    EXPECT_EQ(hexagon.m_ValueText->Text(), "18");
    level.Stats().m_Damage = 1000.0f;
    hexagon.OnInteraction(level.Bullet());
    EXPECT_EQ(hexagon.m_ValueText->Text(), "13.5");
    EXPECT_EQ(HitsToBreak(level, hexagon), 3);
}

// A barrel shot down takes the enemies in its blast with it and pays its own health.
TEST(Obstacles, BarrelBlastBreaksNearbyEnemies) {
    LevelFixture level(2.0f, 1.0f);
    auto& barrel = level.Place<BarrelScript>("Barrel");
    // The barrel stands at the origin, so the enemy at distance 2 is inside the blast and the one
    // at 20 is not. Both carry the same tag, so distance is all that separates them.
    barrel.m_Radius = 5.0f;
    auto& near = level.Place<EnemyObstacle>("Near");
    near.GetTransform().SetPosition({2, 0, 0});
    near.GetSceneObject().SetTag("Enemy");
    auto& far = level.Place<EnemyObstacle>("Far");
    far.GetTransform().SetPosition({20, 0, 0});
    far.GetSceneObject().SetTag("Enemy");
    RaiseLevelSetupEnd();
    level.World().Frames(1);
    EXPECT_EQ(barrel.m_Health, 10);
    EXPECT_TRUE(barrel.m_GiveMoney);

    // One shot of 10 uses up the barrel's whole health. The near enemy is never hit directly, yet
    // it breaks and pays its own 10.
    level.Stats().m_Damage = 10.0f;
    const auto before = level.InGameCoins();
    barrel.OnInteraction(level.Bullet());
    EXPECT_TRUE(barrel.m_isExploded);
    EXPECT_TRUE(near.IsBroken());
    EXPECT_FALSE(far.IsBroken());
    EXPECT_FALSE(barrel.m_Container->ActiveSelf());
    EXPECT_EQ(level.InGameCoins() - before, 10 + 10);  // the barrel's money and the near enemy's
}

}  // namespace
