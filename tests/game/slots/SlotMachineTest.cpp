/*
 * Drives slot machines built inside a level fixture, and then a card, a shipped spin pad and
 * jackpot lamps on their own. A machine test fills the reels with outcome records, announces the
 * end of the level's set-up so that the reels are prepared, and in most cases has the runner step
 * on the button and lets frames pass until the merge has settled. The checks then read which
 * arrangement is active, what its cards show and what the runner gained. Filling comes before the
 * set-up event, and the set-up before the spin. Building another machine redirects the fixture's
 * pointers to the new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../obstacles/LevelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateRef.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineExtrusion.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/events/EventNames.h"
#include "game/runner/interactables/InteractionController.h"
#include "game/slots/JackpotLight.h"
#include "game/slots/SlotData_Damage.h"
#include "game/slots/SlotData_FireRate.h"
#include "game/slots/SlotData_Money.h"
#include "game/slots/SlotGate.h"
#include "game/slots/SlotGateController.h"
#include "game/slots/SlotGatesTemplate.h"
#include "game/slots/SlotItem_UI.h"
#include "game/slots/SpinButton.h"

namespace {

using Operation = BaseSlotData::Operation;
using Tarnel::Game::SlotGatesTemplate;
using Tarnel::Game::SpinButton;
using Tarnel::Game::Controller::SlotGateController;
using Tarnel::RunnerGenerator::SlotGate;
using Testing::LevelFixture;

// The outcome records a level's reels hold.
struct Records {
    // The three added-damage records share id, title and operation and differ only in value, which
    // lets a test set two outcomes of one kind against two equal ones. Reels hold pointers to
    // these objects, so one record can sit in several reels at once.
    SlotData_Damage damageAdd10{"DamageAdd10"}, damageAdd5{"DamageAdd5"}, damageAdd2{"DamageAdd2"},
        damageSub3{"DamageSub3"};
    SlotData_FireRate fireRateMul2{"FireRateMul2"}, fireRateAdd1{"FireRateAdd1"};
    SlotData_Money money{"Money"};

    Records() {
        Set(damageAdd10, "sd_damage", "Damage", Operation::Add, 10);
        Set(damageAdd5, "sd_damage", "Damage", Operation::Add, 5);
        Set(damageAdd2, "sd_damage", "Damage", Operation::Add, 2);
        Set(damageSub3, "sd_damage", "Damage", Operation::Subtract, 3);
        Set(fireRateMul2, "sd_firerate", "Fire Rate", Operation::Multiply, 2);
        Set(fireRateAdd1, "sd_firerate", "Fire Rate", Operation::Add, 1);
        Set(money, "sd_b_money", "Money", Operation::Add, 1);
        // Set does not touch the type, so the bonus type is given separately.
        money.m_Type = BaseSlotData::Type::Bonus;
    }
    static void Set(BaseSlotData& r, const char* id, const char* title, Operation op, float value) {
        r.m_Id = id;
        r.m_Title = title;
        r.m_Operation = op;
        r.m_Value = value;
    }
};

// A machine as the template builds it: four arrangements (jackpot, left merged, right merged,
// three gates), each gate with its reel, its finished face and a card showing its outcome; a
// spin button inside the machine. Reels spin in a fifth of a second.
class SlotMachineTest : public testing::Test {
protected:
    LevelFixture level;
    Records records;
    // These point at objects held by the level's world; BuildMachine turns all three to the newest
    // machine.
    SlotGateController* machine = nullptr;
    SpinButton* button = nullptr;
    std::vector<std::vector<SlotGate*>> arrangements;

    void SetUp() override {
        // SpinAndSettle fetches this component from the runner, so it has to be there before the
        // first spin.
        level.Runner().GetSceneObject().AddComponent<Tarnel::Game::InteractionController>();
        BuildMachine();
    }

    // A new machine (the earlier ones stay where they are, spun or not).
    void BuildMachine() {
        arrangements.clear();
        Engine::SceneObject& machineObject = level.World().Create("Slot Machine");
        // The machine stays inactive while it is wired and is switched on once its arrangements
        // and button are in place, so the controller does not come alive with a partial list of
        // templates.
        machineObject.SetActive(false);
        machine = &machineObject.AddComponent<SlotGateController>();
        // The order is part of the contract: the controller's template constants index both
        // m_GateTemplates and arrangements. One gate is the jackpot, the two pairs are the left
        // and right merges, and three gates are the unmerged reels.
        for (const int count : {1, 2, 2, 3}) {
            Engine::SceneObject& holder =
                level.World().Create("Arrangement " + std::to_string(arrangements.size()), &machineObject.GetTransform());
            auto& arrangement = holder.AddComponent<SlotGatesTemplate>();
            arrangements.emplace_back();
            for (int i = 0; i < count; ++i) {
                SlotGate& gate = MakeGate(holder, i);
                arrangement.m_SlotGates.emplace_back(&gate);
                arrangements.back().push_back(&gate);
            }
            // Each gate is told of the others in its own arrangement, never of itself. This is the
            // link by which taking one gate can spend its neighbours; the lone jackpot gate gets
            // an empty list.
            for (SlotGate* gate : arrangements.back())
                for (SlotGate* other : arrangements.back())
                    if (other != gate) gate->m_RelatedGates.emplace_back(other);
            machine->m_GateTemplates.emplace_back(&arrangement);
        }
        Engine::SceneObject& pad = level.World().Create("Spin Button", &machineObject.GetTransform());
        pad.SetTag("SpinButton");
        button = &pad.AddComponent<SpinButton>();
        // SpinAndSettle hands this collider to the runner's interaction controller as the thing
        // stepped on, so the pad needs it on the same object as the button.
        pad.AddComponent<Engine::BoxCollider>().m_IsTrigger = true;
        machineObject.SetActive(true);
        level.World().Frames(1);
    }

    SlotGate& MakeGate(Engine::SceneObject& holder, int index) {
        SlotGate& gate = level.Place<SlotGate>("Gate " + std::to_string(index), {"Player"});
        gate.GetTransform().SetParent(&holder.GetTransform());
        gate.m_GateIndex = index;
        // With a curve that stays at 1, a speed of 5 finishes a spin in 1 / 5 = 0.2 s; the frame
        // counts used after a spin rely on this being short.
        gate.m_SpinSpeed = 5.0f;
        gate.m_SpinCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        Engine::Transform& root = gate.GetTransform();
        gate.m_SpinContainer = &level.World().Create("Reel", &root);
        Engine::SceneObject& strip = level.World().Create("Strip", &gate.m_SpinContainer->GetTransform());
        // The strip's anchored position is what a spin moves, and the landing test reads it from
        // this component.
        strip.AddComponent<Engine::RectTransform>();
        gate.m_SpinSlotItemsPlaceholder = &strip.AddComponent<Engine::GridLayout>();
        // Reel and face are separate children of the gate because landing swaps them: the reel is
        // switched off and the face with its card is switched on.
        gate.m_GateContainer = &level.World().Create("Face", &root);
        Engine::SceneObject& card = level.World().Create("Card", &gate.m_GateContainer->GetTransform());
        auto& item = card.AddComponent<Tarnel::UI::SlotItem_UI>();
        item.m_TitleText = &level.World().Create("Title", &card.GetTransform()).AddComponent<Engine::TextLabel>();
        item.m_ValueText = &level.World().Create("Value", &card.GetTransform()).AddComponent<Engine::TextLabel>();
        gate.m_GateSlotItem = &item;
        return gate;
    }

    // Replaces the reel's entries and marks the one at index selected as the outcome. An index
    // that matches no entry, such as -1, leaves the reel without a selection, and an empty list
    // leaves it without entries.
    void FillReel(SlotGate& gate, std::vector<BaseSlotData*> entries, int selected) {
        gate.m_UsedDatas.clear();
        for (std::size_t i = 0; i < entries.size(); ++i)
            gate.m_UsedDatas.push_back({entries[i], static_cast<int>(i) == selected});
    }
    // The level's set-up, then the reels' preparation 0.15 s later.
    void SetUpLevel() {
        Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kLevelSetupEnd);
        // Ten frames are enough to pass the 0.15 s wait, so the reels are ready when this returns.
        level.World().Frames(10);
    }
    // The runner steps on the button; the reels land and the merge settles.
    void SpinAndSettle() {
        // The step goes through the runner's interaction controller and the pad's collider rather
        // than straight to the button, so the whole path from contact to spin is exercised.
        level.Runner().GetSceneObject().GetComponent<Tarnel::Game::InteractionController>()->OnTriggerEnter(
            *button->GetSceneObject().GetComponent<Engine::BoxCollider>());
        level.World().Frames(40);
    }
    // The reference points into arrangements, which BuildMachine clears, so it must not be kept
    // across a rebuild.
    std::vector<SlotGate*>& Three() { return arrangements[SlotGateController::kThreeGatesTemplate]; }
    static std::string ShownValue(const SlotGate& gate) { return gate.m_GateSlotItem->m_ValueText->Text(); }
    // Gives -1 when no arrangement is active, and the highest index if several are. It reads each
    // holder's own flag, so the state of the machine above it plays no part.
    int ActiveArrangement() const {
        int active = -1;
        for (std::size_t i = 0; i < machine->m_GateTemplates.size(); ++i)
            if (machine->m_GateTemplates[i]->GetSceneObject().ActiveSelf()) active = static_cast<int>(i);
        return active;
    }
};

TEST_F(SlotMachineTest, EqualOutcomesMergeIntoTheirArrangement) {
    struct Row {
        const char* name;
        BaseSlotData *left, *centre, *right;
        int arrangement;
        std::vector<std::string> shown;  // the gates of the arrangement, left to right
        const char* logged;
    };
    // A merged pair takes one gate and the odd reel takes the other. Two fire rates of X2 give 2 x
    // 2 = X4, and two of +1 give +2. When left and right pair up, the left arrangement is used
    // again and the centre's +1 moves to its right gate. The last row shows that sharing a kind
    // and an operation is not enough when the values differ.
    const Row rows[] = {
        {"three equal: the jackpot shows the sum", &records.damageAdd10, &records.damageAdd10, &records.damageAdd10,
         SlotGateController::kJackpotTemplate, {"+30"}, "jackpot!"},
        {"left and centre multiply: the product, merged on the left", &records.fireRateMul2, &records.fireRateMul2,
         &records.damageAdd5, SlotGateController::kLeftMergedTemplate, {"X4", "+5"}, "left and center"},
        {"right and centre: left keeps its own, merged on the right", &records.damageAdd2, &records.fireRateAdd1,
         &records.fireRateAdd1, SlotGateController::kRightMergedTemplate, {"+2", "+2"}, "right and center"},
        {"left and right subtract: merged value is 1, centre on the right", &records.damageSub3, &records.fireRateAdd1,
         &records.damageSub3, SlotGateController::kLeftMergedTemplate, {"-1", "+1"}, "left and right"},
        {"same kind, other value: no merge", &records.damageAdd2, &records.damageAdd5, &records.damageAdd10,
         SlotGateController::kThreeGatesTemplate, {"+2", "+5", "+10"}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BuildMachine();
        // The first entry is a filler and the row's outcome sits at index 1. Were the first entry
        // used instead, all three reels would hold the same +1 fire rate in every row.
        FillReel(*Three()[0], {&records.fireRateAdd1, row.left}, 1);
        FillReel(*Three()[1], {&records.fireRateAdd1, row.centre}, 1);
        FillReel(*Three()[2], {&records.fireRateAdd1, row.right}, 1);
        // All rows share one level and so one log; only lines added after this point belong to the
        // current row.
        const std::size_t logBefore = level.World().LogLines().size();
        SetUpLevel();
        SpinAndSettle();
        EXPECT_EQ(ActiveArrangement(), row.arrangement);
        const auto& gates = arrangements[static_cast<std::size_t>(row.arrangement)];
        // The loop below indexes shown by gate, so a difference in size has to end the test here.
        ASSERT_EQ(gates.size(), row.shown.size());
        for (std::size_t i = 0; i < gates.size(); ++i) {
            // The gates of a merged arrangement must count as spun too, although this test filled
            // only the reels of the three-gate one.
            EXPECT_TRUE(gates[i]->m_isSpinned);
            EXPECT_EQ(ShownValue(*gates[i]), row.shown[i]) << "gate " << i;
        }
        EXPECT_EQ(machine->m_isJackPot, row.arrangement == SlotGateController::kJackpotTemplate);
        const std::vector<std::string> lines(level.World().LogLines().begin() + static_cast<long>(logBefore),
                                             level.World().LogLines().end());
        // The null test comes first so that a row without a message never builds a string from a
        // null pointer.
        const bool logged = row.logged && std::find(lines.begin(), lines.end(), std::string("info: ") + row.logged) !=
                                              lines.end();
        EXPECT_EQ(logged, row.logged != nullptr);
    }
}

TEST_F(SlotMachineTest, PassingTheJackpotGateAppliesTheMergedOutcomeOnceAndOnlyForTheRunner) {
    for (SlotGate* gate : Three()) FillReel(*gate, {&records.damageAdd10}, 0);
    SetUpLevel();
    SpinAndSettle();
    SlotGate& jackpot = *arrangements[SlotGateController::kJackpotTemplate][0];
    EXPECT_TRUE(jackpot.IsJackPot());
    // A known start makes the sum easy to read: 4 + (10 + 10 + 10) = 34. Applying the gate on both
    // entries would give 64.
    level.Stats().m_Damage = 4;
    jackpot.OnInteraction(level.Bullet());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 4) << "a shot into the gate applies nothing";
    jackpot.OnTriggerEnter(level.Body());
    jackpot.OnTriggerEnter(level.Body());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 34);
    // All three reels point at this one record, so a merge that wrote its sum here would leave 30
    // behind and alter every other reel that uses it.
    EXPECT_EQ(records.damageAdd10.m_Value, 10) << "the shared record is not changed by the merge";
}

TEST_F(SlotMachineTest, MoneyBonusesMergeUnchangedAndPayOnlyOnAJackpot) {
    FillReel(*Three()[0], {&records.money}, 0);
    FillReel(*Three()[1], {&records.money}, 0);
    FillReel(*Three()[2], {&records.damageAdd5}, 0);
    SetUpLevel();
    SpinAndSettle();
    SlotGate& merged = *arrangements[SlotGateController::kLeftMergedTemplate][0];
    // Were bonuses added up like damage, two money cards of 1 would give 2.
    EXPECT_EQ(merged.m_ReturnedSlotData->m_Value, 1) << "a bonus merges unchanged";
    merged.OnTriggerEnter(level.Body());
    // Next is the connection the runner has while it keeps to the track, so passing a merged pair
    // of money cards must leave it as it was.
    EXPECT_EQ(level.Runner().m_SplineController->m_ConnectionBehaviour,
              Engine::SplineFollower::ConnectionBehaviour::Next);
    EXPECT_FALSE(merged.m_GateSlotItem->m_ValueText->Enabled()) << "a bonus card shows its picture only";
}

// Only a money jackpot brings out the road beside the machine: its hidden coins show at once and
// the road grows from nothing to its whole spline, while the runner keeps to the track until it
// takes the jackpot gate.
TEST_F(SlotMachineTest, AMoneyJackpotShowsTheRoadsCoinsAndGrowsTheRoad) {
    struct Row {
        const char* name;
        BaseSlotData *left, *centre, *right;
        bool roadOut;
    };
    const Row rows[] = {
        {"three money cards: the jackpot", &records.money, &records.money, &records.money, true},
        {"a damage jackpot", &records.damageAdd10, &records.damageAdd10, &records.damageAdd10, false},
        {"two money cards merge without a jackpot", &records.money, &records.money, &records.damageAdd5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BuildMachine();
        Engine::SceneObject& coins = level.World().Create("Road Coins");
        machine->m_Effectors = &coins;
        Engine::SceneObject& roadObject = level.World().Create("Money Road");
        roadObject.AddComponent<Engine::Spline>().m_Points = {{4, 0, 10}, {4, 0, 40}};
        auto& road = roadObject.AddComponent<Engine::SplineExtrusion>();
        // Equal ends give the road no length. It grows from its middle outwards, the start towards
        // 0 and the end towards 1, which is why the checks below look at both.
        road.m_ClipStart = road.m_ClipEnd = 0.5f;
        machine->m_BonusRoadShapeExtrusion = &road;
        // The coins and the road are attached after BuildMachine has switched the machine on, so
        // Setup is called here to take them in and hide the coins.
        machine->Setup();
        EXPECT_FALSE(coins.ActiveSelf()) << "hidden until a jackpot";
        FillReel(*Three()[0], {row.left}, 0);
        FillReel(*Three()[1], {row.centre}, 0);
        FillReel(*Three()[2], {row.right}, 0);
        SetUpLevel();
        SpinAndSettle();
        // The growth takes longer than the merge. The rows without a road wait just as long, so
        // one that came out late would be noticed.
        level.World().Frames(200);
        EXPECT_EQ(coins.ActiveSelf(), row.roadOut);
        if (row.roadOut) {
            EXPECT_LE(road.m_ClipStart, 0.01f);
            EXPECT_GE(road.m_ClipEnd, 0.99f);
            EXPECT_FALSE(road.Mesh().positions.empty());
        } else {
            EXPECT_TRUE(road.Mesh().positions.empty()) << "the road stays out of sight";
        }
        EXPECT_EQ(level.Runner().m_SplineController->m_ConnectionBehaviour,
                  Engine::SplineFollower::ConnectionBehaviour::Next)
            << "the runner has passed no gate yet";
    }
}

TEST_F(SlotMachineTest, TheRunnerTakesOneGateOfTheMachineAndBeforeASpinGetsTheFirstEntry) {
    // The selected entry differs from the first on purpose: with no spin yet the runner gets the
    // first, 1 + 2 = 3, where the selected +10 would give 11.
    FillReel(*Three()[0], {&records.damageAdd2, &records.damageAdd10}, 1);
    FillReel(*Three()[1], {&records.fireRateAdd1, &records.damageAdd10}, 1);
    FillReel(*Three()[2], {&records.damageSub3}, 0);
    SetUpLevel();
    level.Stats().m_Damage = 1;
    Three()[0]->OnTriggerEnter(level.Body());
    Three()[1]->OnTriggerEnter(level.Body());
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 3) << "the left reel's first entry, +2; the centre is then spent";
}

TEST_F(SlotMachineTest, ReelLandsOnTheSelectedEntryAfterItsTurns) {
    SlotGate& gate = *Three()[0];
    FillReel(gate, {&records.damageAdd2, &records.damageAdd5, &records.damageAdd10}, 1);
    // Cell size and turn count feed the landing position, so they are set before the reels are
    // prepared.
    gate.m_SpinSlotItemsPlaceholder->m_CellSize = {100, 100};
    gate.m_TurnCount = 4;
    SetUpLevel();
    // Four turns of three entries make twelve cells of 100, and 200 - 100 adds one more: thirteen
    // cells, or 1300. The strip then ends at the same distance with a negative sign.
    EXPECT_FLOAT_EQ(gate.GetItemPosY(), 1300.0f) << "100 x 2 + (100 x 3 x 4 - 100)";
    // Spins this gate alone, without the button, so no merge can hide its face before it is
    // checked.
    gate.Spin();
    level.World().Frames(20);
    const auto* strip = gate.m_SpinSlotItemsPlaceholder->GetSceneObject().GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(strip->m_AnchoredPosition.y, -1300.0f);
    EXPECT_EQ(ShownValue(gate), "+5");
    EXPECT_FALSE(gate.m_SpinContainer->ActiveSelf());
    EXPECT_TRUE(gate.m_GateContainer->ActiveSelf());
}

TEST_F(SlotMachineTest, AReelWithoutSelectionNeverSpinsSoTheMachineNeverMerges) {
    FillReel(*Three()[0], {&records.damageAdd10}, 0);
    FillReel(*Three()[1], {&records.damageAdd10}, -1);
    FillReel(*Three()[2], {}, -1);  // a reel left empty by mistake
    SetUpLevel();
    SpinAndSettle();
    EXPECT_FALSE(Three()[1]->m_isSpinned);
    // Only the left reel has a selection and lands. The count stops at 1 of 3, so the three-gate
    // arrangement stays in place.
    EXPECT_EQ(machine->m_SpinEndCount, 1);
    EXPECT_EQ(ActiveArrangement(), SlotGateController::kThreeGatesTemplate);
}

TEST_F(SlotMachineTest, TheSpinButtonSpinsOnlyWhilePlayingAndOnlyOnce) {
    for (SlotGate* gate : Three()) FillReel(*gate, {&records.damageAdd2}, 0);
    SetUpLevel();
    level.SetState(Tarnel::Managers::GameManager::State::Finishing);
    SpinAndSettle();
    // The refused press must not use up the machine's single spin, since the same button has to
    // work once the state is Playing.
    EXPECT_FALSE(Three()[0]->m_isSpinned);
    level.SetState(Tarnel::Managers::GameManager::State::Playing);
    SpinAndSettle();
    EXPECT_EQ(machine->m_SpinEndCount, 3);
    SpinAndSettle();
    EXPECT_EQ(machine->m_SpinEndCount, 3) << "a machine spins once";
}

}  // namespace

namespace {

TEST(SlotCard, ShowsTheOperationItsColourAndTheDisplayedValue) {
    struct Row {
        Operation operation;
        const char* shown;
        enum { Positive, Negative, Equal } colour;
    };
    // Add and multiply get the gain colour, subtract and divide the loss colour, and equal one of
    // its own. An operation value without a sign, here 7, falls back to the bare number in the
    // gain colour.
    const Row rows[] = {{Operation::Add, "+20", Row::Positive},      {Operation::Subtract, "-20", Row::Negative},
                        {Operation::Multiply, "X20", Row::Positive}, {Operation::Divide, "/20", Row::Negative},
                        {Operation::Equal, "20", Row::Equal},        {static_cast<Operation>(7), "20", Row::Positive}};
    LevelFixture level;
    SlotGate& gate = level.World().Create("Gate").AddComponent<SlotGate>();
    Engine::SceneObject& card = level.World().Create("Card");
    auto& item = card.AddComponent<Tarnel::UI::SlotItem_UI>();
    item.m_TitleText = &level.World().Create("Title", &card.GetTransform()).AddComponent<Engine::TextLabel>();
    item.m_ValueText = &level.World().Create("Value", &card.GetTransform()).AddComponent<Engine::TextLabel>();
    SlotData_Damage record;
    record.m_Title = "Damage";
    record.m_Value = 2;
    record.m_OffsetMultiplier = 10;  // shown ten times larger; the operand stays 2
    // One card and one record serve all rows, so Customize has to overwrite both the text and the
    // colour left by the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        record.m_Operation = row.operation;
        item.Customize(record, gate);
        EXPECT_EQ(item.m_TitleText->Text(), "Damage");
        EXPECT_EQ(item.m_ValueText->Text(), row.shown);
        // The expected colour is taken from the card itself, so the test holds whatever shades the
        // card is given.
        const Engine::Color expected = row.colour == Row::Positive   ? item.m_PositiveColor
                                       : row.colour == Row::Negative ? item.m_NegativeColor
                                                                     : item.m_EqualColor;
        EXPECT_EQ(item.m_ValueText->m_Color, expected);
    }
}

}  // namespace

namespace {

// The shipped machine's spin pad answers the runner's step: it sinks, lights up and clicks.
TEST(SpinButton, TheShippedPadSinksLightsAndClicksWhenPressed) {
    Testing::TestWorld world(MR_CONTENT_DIR);
    // The template and the clip it refers to come from this folder, so it is loaded before the
    // machine is instantiated.
    ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
    Engine::SceneObject* machine = Engine::Instantiate(world.World(), Engine::TemplateRef{"Slots/SlotMachine"});
    ASSERT_NE(machine, nullptr);
    world.Frames(1);
    auto* button = machine->GetComponentInChildren<SpinButton>();
    ASSERT_NE(button, nullptr);
    Engine::Transform* pad = button->GetTransform().Find("PadPress");
    // A missing PadPress also ends up as a null lit, so the one assertion below covers both
    // lookups and pad can be used after it.
    Engine::Transform* lit = pad ? pad->Find("PadLit") : nullptr;
    ASSERT_NE(lit, nullptr);
    // The sink is measured from wherever the shipped pad rests, so moving the pad in the template
    // does not break the test.
    const float restY = pad->Position().y;
    EXPECT_FALSE(lit->Owner().ActiveSelf());

    auto* click = button->GetSceneObject().GetComponentInChildren<Engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    ASSERT_TRUE(click->m_Clip);
    EXPECT_EQ(click->m_Clip->Name(), "Sound_Click");
    EXPECT_FALSE(click->IsPlaying());

    // The click is checked before a frame has passed, so it must start with the press itself; the
    // sinking gets ten frames to finish.
    button->Press();
    EXPECT_TRUE(click->IsPlaying());
    world.Frames(10);
    EXPECT_NEAR(pad->Position().y, restY - 0.06f, 1e-4f);
    EXPECT_TRUE(lit->Owner().ActiveSelf());
}

}  // namespace

namespace {

// A lamp walks its gradient on a sine of game time: over a cycle it shows both ends of the
// gradient (the lower half of the sine holds the first colour), on its own copy of the material.
TEST(JackpotLight, CyclesThroughItsGradientOnItsOwnMaterial) {
    Testing::TestWorld world;
    Engine::Material bulb{"Bulb"};
    bulb.SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    std::vector<Tarnel::Game::JackpotLight*> lights;
    for (const char* name : {"Lamp A", "Lamp B"}) {
        Engine::SceneObject& lamp = world.Create(name);
        lamp.AddComponent<Engine::Renderer>().SetSharedMaterial(&bulb);
        auto& light = lamp.AddComponent<Tarnel::Game::JackpotLight>();
        light.m_AnimSpeed = 2.0f;  // a cycle in pi seconds
        // Red at 0 and blue at 1 make the blue channel equal to the place on the gradient, which
        // is what the loop records.
        light.m_Gradient.m_ColorKeys = {{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}};
        lights.push_back(&light);
    }
    bool sawFirst = false, sawLast = false;
    std::vector<float> blues;
    // The sine of 2t repeats every 2 pi / 2 = 3.14 s, and 170 frames of 0.02 s make 3.4 s, so both
    // the peak and the lower half are sampled.
    for (int frame = 0; frame < 170; ++frame) {  // 3.4 s: more than a cycle
        world.Frames(1);
        const Engine::Color shown = lights[0]->GetSceneObject().GetComponent<Engine::Renderer>()->Material()->MainColor();
        // The first colour is held for half a cycle and can be compared exactly. The peak is
        // touched only for a moment and may fall between two frames, so the last colour gets a
        // margin.
        sawFirst = sawFirst || (shown.r == 1.0f && shown.b == 0.0f);
        sawLast = sawLast || shown.b > 0.99f;
        blues.push_back(shown.b);
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawLast);
    EXPECT_GT(*std::max_element(blues.begin(), blues.end()) - *std::min_element(blues.begin(), blues.end()), 0.99f);
    // Both lamps were given the same material; had either written its colour there instead of to a
    // copy, this grey would be gone.
    EXPECT_FLOAT_EQ(bulb.MainColor().r, 0.5f) << "the shared material is left alone";
    // Speed, gradient and game time are the same for both lamps, so the second must match the
    // first one's colour in the last frame.
    EXPECT_FLOAT_EQ(lights[1]->GetSceneObject().GetComponent<Engine::Renderer>()->Material()->MainColor().b, blues.back());
}

}  // namespace
