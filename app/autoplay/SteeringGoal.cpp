#include "app/autoplay/SteeringGoal.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/object/ComponentCast.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"
#include "game/obstacles/gates/BonusGate.h"
#include "game/obstacles/gates/Gate.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/obstacles/gates/NumericGate.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/Collectible.h"
#include "game/runner/movement/HorizontalMovementSystem.h"
#include "game/slots/SlotData_Damage.h"
#include "game/slots/SlotData_FireRate.h"
#include "game/slots/SlotData_Range.h"
#include "game/slots/SlotGate.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/cleaning/DirtyWeapon.h"

namespace MudRunner::Autoplay {

namespace {

using Tarnel::RunnerGenerator::Gate;
using Tarnel::RunnerGenerator::HorizontalMovementSystem;
using Tarnel::RunnerGenerator::Runner;

// A dirty weapon this close ahead, or behind, has left the jet's beam.
constexpr float kBeamReach = 0.5f;
// How far ahead a player reads the track: a gate choice takes a few frames of dragging, a pick-up
// fewer.
constexpr float kGateLookAhead = 30.0f;
constexpr float kPickUpLookAhead = 15.0f;

template <class T>
std::vector<Engine::Handle<T>> HandlesOf(const Engine::World& world) {
    std::vector<Engine::Handle<T>> handles;
    for (T* found : world.FindAll<T>(true)) handles.emplace_back(found);
    return handles;
}

bool Visible(const Engine::Component& component) { return component.GetSceneObject().ActiveInHierarchy(); }

// The gate as one of its kinds, by the components' own type check: the bot weighs every gate ahead
// each frame.
template <class Kind>
const Kind* KindOf(const Gate& gate) {
    return Engine::ComponentCast<Kind>(const_cast<Gate*>(&gate));
}

}  // namespace

float SteeringGoal::TrackFrame::Offset(const glm::vec3& point) const { return glm::dot(point - origin, right); }
float SteeringGoal::TrackFrame::Distance(const glm::vec3& point) const { return glm::dot(point - origin, forward); }

float SteeringGoal::GateWorth(BaseSlotData::Operation operation, float value, float current) {
    using Operation = BaseSlotData::Operation;
    const float before = current > 0.0f ? current : 1.0f;
    float after = before;
    switch (operation) {
        case Operation::Add: after = before + value; break;
        case Operation::Subtract: after = before - value; break;
        case Operation::Multiply: after = before * value; break;
        case Operation::Divide:
            if (value == 0.0f) return std::numeric_limits<float>::lowest();
            after = before / value;
            break;
        case Operation::Equal: after = value; break;
    }
    return (after - before) / before;
}

float SteeringGoal::RecordWorth(const BaseSlotData& record) const {
    // What the gate shows, judged against the statistic it changes.
    float current = 1.0f;
    if (m_runner && m_runner->m_WeaponController2) {
        const auto& stats = m_runner->m_WeaponController2->m_ShootData;
        if (dynamic_cast<const SlotData_Damage*>(&record)) current = stats.m_Damage;
        if (dynamic_cast<const SlotData_FireRate*>(&record)) current = stats.m_FireRate;
        if (dynamic_cast<const SlotData_Range*>(&record)) current = stats.m_Range;
    }
    return GateWorth(record.m_Operation, record.m_Value * record.m_OffsetMultiplier, current);
}

float SteeringGoal::Worth(const Gate& gate) const {
    if (const auto* slot = KindOf<Tarnel::RunnerGenerator::SlotGate>(gate)) {
        // The card on the gate: the reel's first entry before the spin, its outcome after.
        const BaseSlotData* record = slot->m_isSpinned ? slot->m_ReturnedSlotData.Get() : slot->m_ReturnedBaseData.Get();
        if (!record) return 0.0f;
        // A bonus card pays only on a jackpot, and then beats any statistic.
        if (record->m_Type == BaseSlotData::Type::Bonus) return slot->IsJackPot() ? 1.0e6f : 0.0f;
        return RecordWorth(*record);
    }
    if (const auto* incremental = KindOf<Tarnel::RunnerGenerator::IncrementalGate>(gate)) {
        const BaseSlotData* record = incremental->m_SlotDataClone.get();
        if (!record) return 0.0f;
        // A closed bonus hides its value behind a question mark: neither good nor bad to the eye.
        const auto* bonus = KindOf<Tarnel::RunnerGenerator::BonusGate>(gate);
        if (bonus && !bonus->m_isBonusOpen) return 0.0f;
        return RecordWorth(*record);
    }
    if (const auto* numeric = KindOf<Tarnel::RunnerGenerator::NumericGate>(gate))
        return GateWorth(static_cast<BaseSlotData::Operation>(numeric->m_Operation), numeric->m_Value, 1.0f);
    return 0.0f;  // a colour gate only recolours the runner
}

void SteeringGoal::Gather(const Engine::World& world, Runner& runner) {
    m_runner = &runner;
    m_dirtyWeapons = HandlesOf<DirtyWeapon>(world);
    m_gates = HandlesOf<Gate>(world);
    m_pickUps = HandlesOf<Tarnel::RunnerGenerator::Collectible>(world);
}

std::optional<SteeringGoal::Candidate> SteeringGoal::DirtyWeaponAhead(const TrackFrame& frame) const {
    std::optional<Candidate> nearest;
    for (const auto& weapon : m_dirtyWeapons) {
        if (!weapon || !Visible(*weapon) || weapon->m_isFullCleared || !weapon->IsClearelable()) continue;
        const glm::vec3 at = weapon->GetTransform().Position();
        const float distance = frame.Distance(at);
        if (distance < kBeamReach || (nearest && distance >= nearest->distance)) continue;
        nearest = Candidate{frame.Offset(at), distance};
    }
    return nearest;
}

std::optional<SteeringGoal::Candidate> SteeringGoal::GateChoiceAhead(const TrackFrame& frame,
                                                                    const HorizontalMovementSystem& steering) const {
    const Gate* next = nullptr;
    float nextDistance = kGateLookAhead;
    for (const auto& gate : m_gates) {
        if (!gate || !Visible(*gate)) continue;
        const float distance = frame.Distance(gate->GetTransform().Position());
        if (distance > 0.0f && distance < nextDistance) {
            next = gate.Get();
            nextDistance = distance;
        }
    }
    if (!next) return std::nullopt;

    std::vector<const Gate*> choice{next};
    for (const auto& related : next->m_RelatedGates)
        if (related && Visible(*related)) choice.push_back(related.Get());
    const Gate* best = *std::max_element(choice.begin(), choice.end(),
                                         [this](const Gate* a, const Gate* b) { return Worth(*a) < Worth(*b); });
    const float offset = frame.Offset(best->GetTransform().Position());
    if (choice.size() == 1 && Worth(*best) < 0.0f) {
        // Around it, on the side with more room.
        const float limit = offset >= 0.0f ? steering.m_HorizontalLimits.x : steering.m_HorizontalLimits.y;
        return Candidate{limit, nextDistance};
    }
    return Candidate{offset, nextDistance};
}

std::optional<SteeringGoal::Candidate> SteeringGoal::PickUpAhead(const TrackFrame& frame) const {
    std::optional<Candidate> nearest;
    for (const auto& pickUp : m_pickUps) {
        if (!pickUp || !Visible(*pickUp)) continue;
        // Collected ones hide their look.
        if (pickUp->m_Container && !pickUp->m_Container->ActiveInHierarchy()) continue;
        const glm::vec3 at = pickUp->GetTransform().Position();
        const float distance = frame.Distance(at);
        if (distance <= 0.0f || distance > kPickUpLookAhead || (nearest && distance >= nearest->distance)) continue;
        nearest = Candidate{frame.Offset(at), distance};
    }
    return nearest;
}

std::optional<SteeringGoal::Aim> SteeringGoal::Read(const Engine::World& world) {
    Runner* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (!runner) {
        m_runner = nullptr;
        return std::nullopt;
    }
    if (m_runner.Get() != runner) Gather(world, *runner);
    // Past the finish line nothing on the track is worth reaching, even where the finish keeps the
    // steering on (the swipe fight): the fight and the screens after it are played by hand.
    if (const auto* finish = Tarnel::Game::FinishControllerV2::Instance(); finish && finish->m_isFinishInteraction)
        return std::nullopt;
    auto* system = runner->m_MovementSystem.Get();
    const auto* steering = system ? Engine::ComponentCast<HorizontalMovementSystem>(system) : nullptr;
    if (!steering || !steering->m_Active || !runner->m_MovementContainer) return std::nullopt;

    const Engine::Transform& root = runner->GetTransform();
    const TrackFrame frame{root.Position(), root.Right(), root.Forward()};
    std::optional<Candidate> goal;
    if (runner->m_State == Runner::State::Mud) {
        goal = DirtyWeaponAhead(frame);
    } else {
        goal = GateChoiceAhead(frame, *steering);
        const auto pickUp = PickUpAhead(frame);
        if (pickUp && (!goal || pickUp->distance < goal->distance)) goal = pickUp;
    }

    Aim aim;
    aim.current = frame.Offset(runner->m_MovementContainer->GetTransform().Position());
    aim.target = std::clamp(goal ? goal->offset : 0.0f, steering->m_HorizontalLimits.x, steering->m_HorizontalLimits.y);
    // The steering turns a pixel of drag into sensitivity x 0.01 units.
    const float unitsPerPixel = steering->m_HorizontalMoveSpeed * 0.01f;
    aim.pixelsPerUnit = unitsPerPixel > 0.0f ? 1.0f / unitsPerPixel : 0.0f;
    return aim;
}

}  // namespace MudRunner::Autoplay
