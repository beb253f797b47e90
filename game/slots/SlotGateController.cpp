/*
 * Runs a slot machine from spin to merged gates. Enabling it shows the three-gate arrangement and
 * hooks each gate's m_OnSpinEnd; Spin starts the reels, and the third report schedules CheckMerge.
 * That compares the outcomes, has MergeDatas build a combined record and lets Arrange swap the
 * arrangement and hand out the results. Merged records belong to the machine, while gates hold
 * only handles to them. Delayed steps capture handles, since objects may be gone when they run.
 */
#include "game/slots/SlotGateController.h"

#include <algorithm>
#include <string>

#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::Controller::SlotGateController)

namespace Tarnel::Game::Controller {

namespace {

using RunnerGenerator::SlotGate;

constexpr float kMergeDelay = 0.3f;
constexpr float kConvertDelay = 0.1f;
constexpr float kBonusRoadRate = 2.0f;  // of the remaining distance, per second
constexpr int kSpinEndsToMerge = 3;

}  // namespace

// SetTemplate has to come first, because CurrentGates reads the arrangement it selects. Only the
// three reels get the callback, so gates of the merged arrangements never add to the spin count.
void SlotGateController::OnEnabled() {
    SetTemplate(kThreeGatesTemplate);
    Engine::Handle<SlotGateController> self = this;
    for (SlotGate* gate : CurrentGates()) {
        gate->m_OnSpinEnd = [self](BaseSlotData* slotData) {
            if (self) self->OnSpinEnd(slotData);
        };
        // Takes the callback off the gate again when the subscription is released.
        m_subscriptions.Add([gate = Engine::Handle<SlotGate>(gate)] {
            if (gate) gate->m_OnSpinEnd = nullptr;
        });
    }
}

std::vector<SlotGate*> SlotGateController::CurrentGates() const {
    std::vector<SlotGate*> gates;
    if (!m_CurrentTemplate) return gates;
    for (const auto& gate : m_CurrentTemplate->m_SlotGates)
        if (gate) gates.push_back(gate.Get());
    return gates;
}

void SlotGateController::Active() {
    m_isActive = true;
    if (m_Effectors) m_Effectors->SetActive(false);
}

// The index is checked before anything is switched, so a bad one logs an error and leaves the
// current arrangement showing instead of hiding them all.
void SlotGateController::SetTemplate(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(m_GateTemplates.size()) ||
        !m_GateTemplates[static_cast<std::size_t>(templateIndex)]) {
        Engine::Log::Get().Error("slot machine '" + ObjectName() + "' has no gate arrangement " +
                                 std::to_string(templateIndex) + " (it needs four: jackpot, left merged, right merged, three gates)");
        return;
    }
    if (m_ChangeTemplateFeedbacks) m_ChangeTemplateFeedbacks->Play();
    for (std::size_t i = 0; i < m_GateTemplates.size(); ++i)
        if (m_GateTemplates[i]) m_GateTemplates[i]->GetSceneObject().SetActive(static_cast<int>(i) == templateIndex);
    m_CurrentTemplate = m_GateTemplates[static_cast<std::size_t>(templateIndex)];
}

// Clearing m_isActive makes further presses do nothing until Active runs again. A gate without an
// outcome ignores its Spin and never reports, so a merge needs an outcome on all three.
void SlotGateController::Spin() {
    if (!m_isActive || !m_CurrentTemplate) return;
    for (SlotGate* gate : CurrentGates()) gate->Spin();
    m_isActive = false;
    if (m_SpinFeedbacks) m_SpinFeedbacks->Play();
}

void SlotGateController::OnSpinEnd(BaseSlotData* slotData) {
    m_ReturnedSlotDatas.emplace_back(slotData);
    m_SpinEndCount += 1;
    if (m_SpinEndCount < kSpinEndsToMerge) return;
    Engine::Handle<SlotGateController> self = this;
    // Handles bridge the delay. A gate destroyed meanwhile is left out of the live list, and
    // CheckMerge then stops because it has fewer than three.
    std::vector<Engine::Handle<SlotGate>> gates;
    for (SlotGate* gate : CurrentGates()) gates.emplace_back(gate);
    Core::Utilities::DelayedCall(kMergeDelay, [self, gates] {
        if (!self) return;
        std::vector<SlotGate*> live;
        for (const auto& gate : gates)
            if (gate) live.push_back(gate.Get());
        self->CheckMerge(live);
    });
}

// Null equals nothing, not even another null. Values are compared exactly, and title and sprite
// are not compared at all.
bool SlotGateController::IsEqualSlotDatas(const BaseSlotData* a, const BaseSlotData* b) {
    return a && b && a->m_Id == b->m_Id && a->m_Operation == b->m_Operation && a->m_Value == b->m_Value;
}

// Works on a clone so the shared asset keeps its value. A bonus is returned before any combining,
// as its value has no part in the merge.
std::unique_ptr<BaseSlotData> SlotGateController::MergeDatas(const std::vector<SlotGate*>& gates) {
    if (gates.empty() || !gates.front()->m_ReturnedSlotData) return nullptr;
    std::unique_ptr<BaseSlotData> merged = Core::Utilities::Clone(gates.front()->m_ReturnedSlotData.Get());
    if (!merged || merged->m_Type == BaseSlotData::Type::Bonus) return merged;
    using Operation = BaseSlotData::Operation;
    // Folds the gates' values from a neutral start: three Add gates of 5 give 0+5+5+5 = 15, two
    // Multiply gates of 2 give 1*2*2 = 4.
    const auto values = [&](auto combine, float start) {
        float value = start;
        for (const SlotGate* gate : gates)
            if (gate->m_ReturnedSlotData) value = combine(value, gate->m_ReturnedSlotData->m_Value);
        return value;
    };
    switch (merged->m_Operation) {
        case Operation::Add: merged->m_Value = values([](float a, float b) { return a + b; }, 0.0f); break;
        case Operation::Multiply: merged->m_Value = values([](float a, float b) { return a * b; }, 1.0f); break;
        default: merged->m_Value = 1.0f; break;
    }
    return merged;
}

// Gates read this flag through SlotGate::IsJackPot when the runner passes, so it must stay set
// after the merge.
void SlotGateController::JackPot() {
    m_isJackPot = true;
    if (m_JackpotFeedbacks) m_JackpotFeedbacks->Play();
}

// The returned pointer stays valid when the vector grows, since only the unique_ptrs move. A null
// record is kept too and comes back as null.
BaseSlotData* SlotGateController::Keep(std::unique_ptr<BaseSlotData> merged) {
    m_mergedDatas.push_back(std::move(merged));
    return m_mergedDatas.back().get();
}

// Switching first makes CurrentGates return the new arrangement's gates. Outcomes pair with them
// by position, left to right, and surplus ones on either side are ignored.
void SlotGateController::Arrange(int templateIndex, std::vector<BaseSlotData*> outcomes) {
    SetTemplate(templateIndex);
    std::vector<Engine::Handle<SlotGate>> gates;
    for (SlotGate* gate : CurrentGates()) gates.emplace_back(gate);
    std::vector<Engine::Handle<BaseSlotData>> shown(outcomes.begin(), outcomes.end());
    Core::Utilities::DelayedCall(kConvertDelay, [gates, shown] {
        for (std::size_t i = 0; i < gates.size() && i < shown.size(); ++i)
            if (gates[i]) gates[i]->ConvertGate(shown[i].Get());
    });
}

void SlotGateController::CheckMerge(const std::vector<SlotGate*>& gates) {
    if (gates.size() < 3) return;
    SlotGate* left = gates[0];
    SlotGate* centre = gates[1];
    SlotGate* right = gates[2];
    const auto equal = [](const SlotGate* a, const SlotGate* b) {
        return IsEqualSlotDatas(a->m_ReturnedSlotData.Get(), b->m_ReturnedSlotData.Get());
    };
    auto& log = Engine::Log::Get();
    // Three equal must be tested before the pairs, because it would also satisfy each pair test
    // below.
    if (equal(left, centre) && equal(right, centre)) {
        BaseSlotData* merged = Keep(MergeDatas({left, centre, right}));
        Arrange(kJackpotTemplate, {merged});
        if (merged && merged->m_Id == "sd_b_money") {
            // What stands on the road (its coins) waits hidden until the road is there to reach it.
            if (m_Effectors) m_Effectors->SetActive(true);
            StartRoutine(GrowBonusRoad());
        }
        JackPot();
        log.Info("jackpot!");
    } else if (equal(right, centre)) {
        BaseSlotData* merged = Keep(MergeDatas({right, centre}));
        Arrange(kRightMergedTemplate, {left->m_ReturnedSlotData.Get(), merged});
        log.Info("right and center");
    } else if (equal(left, centre)) {
        BaseSlotData* merged = Keep(MergeDatas({left, centre}));
        Arrange(kLeftMergedTemplate, {merged, right->m_ReturnedSlotData.Get()});
        log.Info("left and center");
    } else if (equal(left, right)) {
        // The outer two match here, so the merged gate takes the left place and the centre's
        // outcome moves to the right one.
        BaseSlotData* merged = Keep(MergeDatas({left, right}));
        Arrange(kLeftMergedTemplate, {merged, centre->m_ReturnedSlotData.Get()});
        log.Info("left and right");
    }
}

// Eases the clip range towards 0 to 1 by a share of the remaining distance: a 0.02 s frame covers
// 4 percent. The clamp stops a frame longer than 0.5 s from overshooting. Only m_ClipStart ends
// the loop, as the easing never quite arrives, and the handle is checked again after every wait.
Engine::Routine SlotGateController::GrowBonusRoad() {
    Engine::Handle<Engine::SplineExtrusion> road = m_BonusRoadShapeExtrusion;
    while (road && road->m_ClipStart > 0.01f) {
        const float step = std::clamp(GetWorld().GetTime().Delta() * kBonusRoadRate, 0.0f, 1.0f);
        road->m_ClipStart += (0.0f - road->m_ClipStart) * step;
        road->m_ClipEnd += (1.0f - road->m_ClipEnd) * step;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Tarnel::Game::Controller
