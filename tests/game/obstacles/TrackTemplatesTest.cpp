/*
 * Builds the listed track templates by name in a fresh test world and checks the components, tags
 * and layers they come out with. The parameterised test takes a template name and a Kind; the Kind
 * picks which checks run in the switch, and all but the volume go on to a shared set of trigger
 * checks. A separate test runs the incremental tower for two frames, because the gate it looks for
 * is made while the tower runs. Both tests load the asset folder before they instantiate anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/TemplateRef.h"
#include "engine/object/SceneObject.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/gates/Gate.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/obstacles/kinds/TowerIncrementalObstacle.h"
#include "game/runner/interactables/Collectible.h"
#include "support/TestWorld.h"

namespace {

using namespace Tarnel::RunnerGenerator;

// Chooses the branch of checks for a template, not a property read from it. ChainBonusGate is
// listed as Obstacle, for example, so it has to be an Obstacle that admits weapons.
enum class Kind { PickUp, Gate, Obstacle, Volume };

struct TemplateCase {
    const char* name;
    Kind kind;
    // GoogleTest finds this by argument-dependent lookup and prints the template's name in a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }
};

class TrackTemplates : public ::testing::TestWithParam<TemplateCase> {};

// Every shipped track template builds from the content, and its interactable filters what the
// game expects: pick-ups and gates admit the runner's body, obstacles the carried weapons.
TEST_P(TrackTemplates, BuildsWithItsFilter) {
    Testing::TestWorld world(MR_CONTENT_DIR);
    ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
    Engine::SceneObject* object = Engine::Instantiate(world.World(), Engine::TemplateRef{GetParam().name});
    // The pointer is dereferenced below, so the test has to stop here on null. The last log line
    // goes into the message, with a guard because back() on an empty list is undefined.
    ASSERT_NE(object, nullptr) << "see the log: " << (world.LogLines().empty() ? "" : world.LogLines().back());
    // This may be null at this point. dynamic_cast of a null pointer gives null, so the ASSERT in
    // a branch catches a missing component as well as one of the wrong type.
    auto* interactable = object->GetComponent<Interactable>();
    switch (GetParam().kind) {
        case Kind::PickUp:
            ASSERT_NE(dynamic_cast<Collectible*>(interactable), nullptr);
            EXPECT_EQ(object->Layer(), 11);  // out of the bullets' way
            // The whole list is compared, so an additional tag fails just as a missing one does.
            EXPECT_EQ(interactable->m_InteractionTags, std::vector<std::string>{"Player"});
            break;
        case Kind::Gate:
            ASSERT_NE(dynamic_cast<Gate*>(interactable), nullptr);
            EXPECT_EQ(interactable->m_InteractionTags, std::vector<std::string>{"Player"});
            break;
        case Kind::Obstacle:
            ASSERT_NE(dynamic_cast<Obstacle*>(interactable), nullptr);
            EXPECT_EQ(interactable->m_InteractionTags, std::vector<std::string>{"Weapon"});
            break;
        case Kind::Volume:
            EXPECT_TRUE(object->CompareTag("MudExit"));
            // This branch never tests the interactable pointer, so it must leave before the shared
            // checks, which dereference it.
            return;
    }
    EXPECT_TRUE(interactable->m_InteractionLayers.Contains(8));
    // An ASSERT rather than an EXPECT, since front() on the next line needs at least one collider.
    ASSERT_FALSE(interactable->m_Colliders.empty());
    EXPECT_TRUE(interactable->m_Colliders.front()->m_IsTrigger);
    EXPECT_TRUE(interactable->m_Container);
}

INSTANTIATE_TEST_SUITE_P(
    Content, TrackTemplates,
    ::testing::Values(TemplateCase{"Collectibles/Money", Kind::PickUp}, TemplateCase{"Collectibles/MoneyFlyable", Kind::PickUp},
                      TemplateCase{"Collectibles/WeaponPickUp", Kind::PickUp}, TemplateCase{"Collectibles/SkinPickUp", Kind::PickUp},
                      TemplateCase{"Gates/NumericGate", Kind::Gate}, TemplateCase{"Gates/ColorGate", Kind::Gate},
                      TemplateCase{"Gates/IncrementalGate", Kind::Gate}, TemplateCase{"Gates/BonusGate", Kind::Gate},
                      TemplateCase{"Obstacles/StaticObstacle", Kind::Obstacle}, TemplateCase{"Obstacles/CrateObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/EnemyObstacle", Kind::Obstacle}, TemplateCase{"Obstacles/GoblinObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/HexagonObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/SpinButtonObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/IceObstacle", Kind::Obstacle}, TemplateCase{"Obstacles/ChainBonusGate", Kind::Obstacle},
                      TemplateCase{"Obstacles/TowerObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/TowerIncrementalObstacle", Kind::Obstacle},
                      TemplateCase{"Obstacles/BarrelScript", Kind::Obstacle},
                      TemplateCase{"Level/MudExit", Kind::Volume}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so the folder separator is
        // replaced: "Gates/ColorGate" becomes "Gates_ColorGate".
        std::string name = param.param.name;
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    });

// The incremental tower's hat gate carries the tower's record, not the template's.
TEST(TrackTemplatesTower, HatGateTakesTheTowersRecord) {
    Testing::TestWorld world(MR_CONTENT_DIR);
    ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
    Engine::SceneObject* tower =
        Engine::Instantiate(world.World(), Engine::TemplateRef{"Obstacles/TowerIncrementalObstacle"});
    ASSERT_NE(tower, nullptr);
    world.Frames(2);  // the tower starts and makes its hat, then the hat's gate starts
    auto* gate = tower->GetComponentInChildren<IncrementalGate>();
    ASSERT_NE(gate, nullptr);
    // A null clone would mean that the gate has not started yet, so this also guards the frame
    // count above.
    ASSERT_NE(gate->m_SlotDataClone, nullptr);
    EXPECT_EQ(gate->m_SlotDataClone->m_Id, "sd_firerate");
}

}  // namespace
