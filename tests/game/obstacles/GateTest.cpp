/*
 * Exercises gates against a real level fixture, mostly by calling their trigger and hit methods
 * directly and then reading labels, materials or weapon statistics. Three parts interact in the
 * tests with slot records: the shared record, the gate's own clone of it, and the runner's
 * statistics, which change when the runner passes. The helpers own the records and materials,
 * while gates hold raw pointers to them. Fields must be filled in before the first frame, because
 * the clone is made when the gate starts. Label checks on incremental gates come after a further
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LevelFixture.h"
#include "engine/feedback/Feedback.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/Material.h"
#include "engine/ui/TextLabel.h"
#include "game/obstacles/gates/BonusGate.h"
#include "game/obstacles/gates/Gate.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/obstacles/gates/NumericGate.h"
#include "game/slots/SlotData_Damage.h"
#include "game/slots/SlotData_FireRate.h"

namespace {

using Tarnel::RunnerGenerator::BonusGate;
using Tarnel::RunnerGenerator::Gate;
using Tarnel::RunnerGenerator::IncrementalGate;
using Testing::LevelFixture;
using Operation = BaseSlotData::Operation;

// Materials and labels an incremental gate shows itself with.
struct GateLook {
    // The look test identifies the frame material by these names, so they must match the strings
    // in its case table.
    std::unique_ptr<Engine::Material> positive = std::make_unique<Engine::Material>("Positive");
    std::unique_ptr<Engine::Material> negative = std::make_unique<Engine::Material>("Negative");
    std::unique_ptr<Engine::Material> neutral = std::make_unique<Engine::Material>("Neutral");
};

// Owns one slot record and fills it in. Written without template arguments, it makes a damage
// record; the fire-rate test names its record type explicitly.
template <class Record = SlotData_Damage>
struct RecordAsset {
    std::unique_ptr<Record> asset = std::make_unique<Record>("Record");
    RecordAsset(const char* id, Operation operation, float value, float offset = 1.0f) {
        asset->m_Id = id;
        // The title is the same for every record kind, so it says nothing about which statistic a
        // record changes.
        asset->m_Title = "Damage";
        asset->m_Operation = operation;
        asset->m_Value = value;
        // A multiplier of 1 leaves the displayed number equal to the value; only the offset case
        // of the look test passes something else.
        asset->m_OffsetMultiplier = offset;
    }
};

// Builds a ready-to-use incremental gate: it connects the record, labels, renderer and materials
// first and only then runs a frame. Anything assigned to the shared record after this call comes
// too late for the clone.
template <class G>
G& PlaceIncremental(LevelFixture& level, const char* name, BaseSlotData& record, GateLook& look) {
    // Only the "Player" tag is admitted here, so the runner's body can pass this gate while its
    // carried weapon, tagged "Weapon", is filtered out.
    auto& gate = level.Place<G>(name, {"Player"});
    gate.m_SlotData = &record;
    gate.m_TitleText = &level.World().Create(std::string(name) + " Title").AddComponent<Engine::TextLabel>();
    gate.m_ValueText = &level.World().Create(std::string(name) + " Value").AddComponent<Engine::TextLabel>();
    gate.m_Renderer = &level.World().Create(std::string(name) + " Frame").AddComponent<Engine::Renderer>();
    gate.m_PositiveMaterial = look.positive.get();
    gate.m_NegativeMaterial = look.negative.get();
    gate.m_NotrMaterial = look.neutral.get();
    level.World().Frames(1);  // starts: the gate copies its record
    return gate;
}

// Of a left/right pair the runner takes one; another of its colliders may still take both.
TEST(Gates, APairAdmitsEachObjectOnceBetweenThem) {
    LevelFixture level;
    auto& left = level.Place<Gate>("Left");
    auto& right = level.Place<Gate>("Right");
    // The links must be set on both sides, since the test checks refusal in both directions: the
    // body taken by the left gate is refused by the right one, and the weapon taken by the right
    // gate is refused by the left one.
    left.m_RelatedGates = {&right};
    right.m_RelatedGates = {&left};

    ASSERT_TRUE(left.IsValidInteraction(level.Body()));
    left.OnTriggerEnter(level.Body());
    EXPECT_FALSE(left.IsValidInteraction(level.Body()));
    EXPECT_FALSE(right.IsValidInteraction(level.Body()));
    // The pair remembers individual colliders, not the runner as a whole, so the weapon is still
    // welcome after the body has been used up.
    EXPECT_TRUE(right.IsValidInteraction(level.Weapon()));
    right.OnTriggerEnter(level.Weapon());
    EXPECT_FALSE(left.IsValidInteraction(level.Weapon()));
}

// Counts the plays of a sequence.
struct CountingFeedback : Engine::Feedback {
    int* plays = nullptr;
    void OnPlay(const glm::vec3&, float) override { ++*plays; }
};

// The pass sound is for the runner going through, not for each bullet that hits the gate.
TEST(Gates, ThePassFeedbackPlaysOnceForTheRunnersWeaponsAndNeverForShots) {
    LevelFixture level;
    auto& gate = level.Place<Gate>("Gate");
    int plays = 0;
    auto& pass = level.World().Create("Pass").AddComponent<Engine::FeedbackSequence>();
    // The counter has to be connected before anything can play, because OnPlay dereferences the
    // pointer without checking it.
    pass.AddFeedback<CountingFeedback>().plays = &plays;
    gate.m_PassFeedback = &pass;
    level.World().Frames(1);

    // The bullet sits on layer 9 and carries neither admitted tag, so the gate's filter turns it
    // away on trigger contact.
    gate.OnInteraction(level.Bullet());
    gate.OnTriggerEnter(level.Bullet());  // a bullet's trigger contact is not a pass either
    EXPECT_EQ(plays, 0);
    // This gate keeps the default tags, so the weapon may trigger the sound. The body is a
    // different collider and would be admitted in its own right, which is why the count must still
    // be 1 after it.
    gate.OnTriggerEnter(level.Weapon());
    gate.OnTriggerEnter(level.Body());  // the runner's other colliders follow through
    EXPECT_EQ(plays, 1);
}

// One row of the look table: the record to build and the text and material name expected from it.
// PrintTo makes a failing case print its name instead of the raw bytes of the struct.
struct LookCase {
    const char* name;
    Operation operation;
    float value;
    float offset;
    const char* text;
    const char* material;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture is empty because each case builds its own level inside the test body; it exists only
// to carry the parameter.
class IncrementalGateLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(IncrementalGateLook, ShowsSignValueAndFrameMaterial) {
    LevelFixture level;
    GateLook look;
    RecordAsset record("sd_damage", GetParam().operation, GetParam().value, GetParam().offset);
    auto& gate = PlaceIncremental<IncrementalGate>(level, "Gate", *record.asset, look);
    level.World().Frames(1);
    EXPECT_EQ(gate.m_ValueText->Text(), GetParam().text);
    EXPECT_EQ(gate.m_TitleText->Text(), "Damage");
    ASSERT_NE(gate.m_Renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(gate.m_Renderer->SharedMaterial()->Name(), GetParam().material);
}

// The shown number is the value times the offset with one decimal, so 2 x 10 gives "+20.0". For
// 0.96 the text rounds to "1.0", but the sign and material follow the unrounded value, which is
// still below one: no plus and the neutral frame. Case names become part of the test names, so
// they may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Gates, IncrementalGateLook,
    ::testing::Values(LookCase{"Add", Operation::Add, 2.0f, 1.0f, "+2.0", "Positive"},
                      LookCase{"Subtract", Operation::Subtract, 3.0f, 1.0f, "-3.0", "Negative"},
                      LookCase{"Multiply", Operation::Multiply, 2.0f, 1.0f, "x2.0", "Positive"},
                      LookCase{"Divide", Operation::Divide, 2.0f, 1.0f, "%2.0", "Negative"},
                      LookCase{"EqualShowsTheBareNumber", Operation::Equal, 5.0f, 1.0f, "5.0", "Positive"},
                      LookCase{"BelowOneRoundsUpButStaysNeutral", Operation::Add, 0.96f, 1.0f, "1.0", "Neutral"},
                      LookCase{"OffsetScalesTheShownValue", Operation::Add, 2.0f, 10.0f, "+20.0", "Positive"}),
    [](const auto& param) { return std::string(param.param.name); });

// -3 hit with damage 2: -1, then below zero it turns into +0 (neutral), then +2.
TEST(Gates, ShootingANegativeDamageGateTurnsItPositive) {
    LevelFixture level;
    GateLook look;
    RecordAsset record("sd_damage", Operation::Subtract, 3.0f);
    auto& gate = PlaceIncremental<IncrementalGate>(level, "Gate", *record.asset, look);
    level.Stats().m_Damage = 2.0f;

    // The hit that crosses zero loses its surplus: -1 with damage 2 would be +1, yet the gate
    // lands on 0. Only the next hit counts in full again and gives +2.
    const char* shown[] = {"-1.0", "0.0", "+2.0"};
    for (const char* expected : shown) {
        gate.IncreaseValue();
        // The label is read after a frame has followed the hit, not straight after IncreaseValue.
        level.World().Frames(1);
        EXPECT_EQ(gate.m_ValueText->Text(), expected);
    }
    EXPECT_EQ(record.asset->m_Value, 3.0f);  // the shared record is never changed
    EXPECT_EQ(record.asset->m_Operation, Operation::Subtract);
}

// With damage 5 each hit adds 0.5, so two hits take the value from 1 to 2. A damage gate would add
// the full 5 per hit. The clone is read directly, so no frame is needed after the hits.
TEST(Gates, FireRateGateGrowsByATenthOfTheDamagePerHit) {
    LevelFixture level;
    GateLook look;
    RecordAsset<SlotData_FireRate> record("sd_firerate", Operation::Add, 1.0f);
    auto& gate = PlaceIncremental<IncrementalGate>(level, "Gate", *record.asset, look);
    level.Stats().m_Damage = 5.0f;
    gate.IncreaseValue();
    gate.IncreaseValue();
    ASSERT_NE(gate.m_SlotDataClone, nullptr);
    EXPECT_FLOAT_EQ(gate.m_SlotDataClone->m_Value, 2.0f);
    EXPECT_TRUE(gate.m_BulletInteracted);
}

// Passing applies the gate's own record (of its own kind) to the weapon statistics, once.
TEST(Gates, PassingAnIncrementalGateAppliesItsRecord) {
    LevelFixture level;
    GateLook look;
    RecordAsset record("sd_damage", Operation::Add, 4.0f);
    auto& gate = PlaceIncremental<IncrementalGate>(level, "Gate", *record.asset, look);
    // The cast succeeds only if the clone kept the derived type. A copy of the base part alone
    // would lose the knowledge of which statistic to change.
    ASSERT_NE(dynamic_cast<SlotData_Damage*>(gate.m_SlotDataClone.get()), nullptr);
    EXPECT_EQ(gate.m_SlotDataClone->Name(), "Record(Clone)");
    level.Stats().m_Damage = 1.0f;
    gate.OnTriggerEnter(level.Body());
    // The same collider enters again: 1 + 4 = 5 must stand, where a second application would give
    // 9.
    gate.OnTriggerEnter(level.Body());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 5.0f);
    EXPECT_TRUE(gate.m_isInteracted);
}

// Shots only raise a gate; the runner passing applies it once, and its pair is then spent.
TEST(Gates, ShotsRaiseTheGateAndOnlyPassingAppliesIt) {
    LevelFixture level;
    GateLook look;
    RecordAsset leftRecord("sd_damage", Operation::Add, 1.0f);
    // A factor of 10 makes a wrongly applied right gate obvious: 9 would jump to 90.
    RecordAsset rightRecord("sd_damage", Operation::Multiply, 10.0f);
    auto& left = PlaceIncremental<IncrementalGate>(level, "Left", *leftRecord.asset, look);
    auto& right = PlaceIncremental<IncrementalGate>(level, "Right", *rightRecord.asset, look);
    left.m_RelatedGates = {&right};
    right.m_RelatedGates = {&left};
    level.Stats().m_Damage = 2.0f;

    for (int shot = 0; shot < 3; ++shot) {  // what a bullet's hit does
        // OnInteraction only reports the contact and IncreaseValue does the raising. Both are
        // called so that neither one can apply the record or spend the gate unnoticed.
        left.OnInteraction(level.Bullet());
        left.IncreaseValue();
    }
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 2.0f);
    EXPECT_FALSE(left.m_isInteracted);

    // The left gate has grown to 7 by now, and passing adds that to the current damage of 2,
    // giving 9.
    left.OnTriggerEnter(level.Body());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 9.0f);  // 1 + 3 shots x 2
    left.OnInteraction(level.Bullet());
    left.OnTriggerEnter(level.Weapon());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 9.0f);

    // The body was already admitted by the left gate, so its partner refuses it and stays marked
    // as not interacted.
    right.OnTriggerEnter(level.Body());
    right.OnInteraction(level.Bullet());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 9.0f);
    EXPECT_FALSE(right.m_isInteracted);
}

// Three shots dissolve the question mark (0.6, 0.8, 1.0), the fourth opens it, and only then
// do shots raise the value; passing applies the record either way.
TEST(Gates, BonusGateOpensAfterItsHealthAndOneShotMore) {
    LevelFixture level;
    GateLook look;
    RecordAsset record("sd_damage", Operation::Add, 2.0f);
    auto& gate = level.Place<BonusGate>("Bonus", {"Player"});
    gate.m_MaxBonusHealth = 3;
    gate.m_SlotData = record.asset.get();
    gate.m_QuestionContainer = &level.World().Create("Question");
    gate.m_TextObject = &level.World().Create("Texts");
    auto fill = std::make_unique<Engine::Material>("Fill");
    auto& fillRenderer = level.World().Create("Fill").AddComponent<Engine::Renderer>();
    fillRenderer.SetSharedMaterial(fill.get());
    gate.m_FillImage = &fillRenderer;
    // Called by hand once the fill image and health are in place, ahead of the frame that starts
    // the gate.
    gate.OnCreated();
    level.World().Frames(1);
    ASSERT_TRUE(gate.m_TempMaterial);
    // The gate must dissolve a material of its own; writing to the shared one would change every
    // renderer that uses it.
    ASSERT_NE(gate.m_TempMaterial.Get(), fill.get());
    level.Stats().m_Damage = 1.0f;

    // With a health of 3 each shot adds 0.2 to the dissolve amount. The gate is still closed at
    // 1.0, and its record is untouched at 2.
    for (float dissolve : {0.6f, 0.8f, 1.0f}) {
        gate.IncreaseValue();
        EXPECT_NEAR(gate.m_TempMaterial->GetFloat("_DissolveAmount"), dissolve, 1e-5f);
        EXPECT_FALSE(gate.m_isBonusOpen);
    }
    EXPECT_FLOAT_EQ(gate.m_SlotDataClone->m_Value, 2.0f);
    // The opening shot is spent on swapping the question mark for the texts and adds nothing to
    // the value. The fifth shot is the first to raise it, from 2 to 3 with damage 1.
    gate.IncreaseValue();
    EXPECT_TRUE(gate.m_isBonusOpen);
    EXPECT_FALSE(gate.m_QuestionContainer->ActiveSelf());
    EXPECT_TRUE(gate.m_TextObject->ActiveSelf());
    EXPECT_FLOAT_EQ(gate.m_SlotDataClone->m_Value, 2.0f);
    gate.IncreaseValue();
    EXPECT_FLOAT_EQ(gate.m_SlotDataClone->m_Value, 3.0f);
}

// Being marked movable is not enough to move: five frames leave the gate in place. One hit and one
// frame then take z from 10 to 12 and bring x from 3 to within 1 of the centre.
TEST(Gates, MovableGateStandsStillUntilShot) {
    LevelFixture level;
    GateLook look;
    RecordAsset record("sd_damage", Operation::Add, 1.0f);
    auto& gate = PlaceIncremental<IncrementalGate>(level, "Gate", *record.asset, look);
    gate.m_Moveable = true;
    gate.GetTransform().SetPosition({3, 0, 10});
    level.World().Frames(5);
    EXPECT_EQ(gate.GetTransform().Position(), glm::vec3(3, 0, 10));
    gate.IncreaseValue();
    level.World().Frames(1);
    EXPECT_FLOAT_EQ(gate.GetTransform().Position().z, 12.0f);
    EXPECT_LE(std::abs(gate.GetTransform().Position().x), 1.0f);
}

// OnValidate alone fills both labels, so no frame is run. The type text is copied as it is, and
// the number gets its operation sign in front: dividing by 2.5 reads "%2.5".
TEST(Gates, NumericGateWritesItsLabelsWhenValidated) {
    LevelFixture level;
    auto& gate = level.Place<Tarnel::RunnerGenerator::NumericGate>("Numeric");
    gate.m_TypeText = &level.World().Create("Type").AddComponent<Engine::TextLabel>();
    gate.m_NumericText = &level.World().Create("Number").AddComponent<Engine::TextLabel>();
    gate.m_GateType = "Range";
    gate.m_Operation = Tarnel::RunnerGenerator::NumericGate::Operation::Divide;
    gate.m_Value = 2.5f;
    gate.OnValidate();
    EXPECT_EQ(gate.m_TypeText->Text(), "Range");
    EXPECT_EQ(gate.m_NumericText->Text(), "%2.5");
}

}  // namespace
