#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/handle/Handle.h"
#include "game/slots/BaseSlotData.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine
namespace Tarnel::RunnerGenerator {
class Collectible;
class Gate;
class HorizontalMovementSystem;
class Runner;
}  // namespace Tarnel::RunnerGenerator
class DirtyWeapon;

namespace MudRunner::Autoplay {

// Where a player would steer the runner now, read from the scene and never changing it. Works
// in track space: sideways offsets along the runner's right axis and distances along its
// forward axis, both from the runner's own place on the spline, so a curved track reads like a
// straight one.
//   Mud phase: the nearest dirty weapon ahead that the jet is strong enough to clean and that is
//   not clean yet.
//   Running phase: the nearer of the next gate choice and the next pick-up. Of a choice (a gate
//   and its related gates) the gate worth most (GateWorth); a lone gate worth less than nothing
//   is passed by on its far side. A slot gate is worth the card it shows: the reel's first entry,
//   then the outcome once it has spun and merged; its bonus cards count only on a jackpot.
//   Otherwise the road's centre.
class SteeringGoal {
public:
    struct Aim {
        float current = 0.0f;        // the runner's sideways offset now
        float target = 0.0f;         // where it should be, inside its steering limits
        float pixelsPerUnit = 1.0f;  // sideways drag per unit of offset, in reference pixels
    };

    // Nothing while the runner cannot be steered (no level, or not moving yet or any more) and
    // once it has crossed the finish line.
    std::optional<Aim> Read(const Engine::World& world);

    // What a gate showing `operation` and `value` makes of a statistic now at `current`, relative
    // to `current`: +1 doubles it, -0.5 halves it. A division by zero is worth least of all.
    static float GateWorth(BaseSlotData::Operation operation, float value, float current);

private:
    struct TrackFrame {
        glm::vec3 origin{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float Offset(const glm::vec3& point) const;
        float Distance(const glm::vec3& point) const;
    };
    struct Candidate {
        float offset = 0.0f;
        float distance = 0.0f;
    };

    void Gather(const Engine::World& world, Tarnel::RunnerGenerator::Runner& runner);
    std::optional<Candidate> DirtyWeaponAhead(const TrackFrame& frame) const;
    std::optional<Candidate> GateChoiceAhead(const TrackFrame& frame,
                                             const Tarnel::RunnerGenerator::HorizontalMovementSystem& steering) const;
    std::optional<Candidate> PickUpAhead(const TrackFrame& frame) const;
    float Worth(const Tarnel::RunnerGenerator::Gate& gate) const;
    float RecordWorth(const BaseSlotData& record) const;

    // The level's track objects, gathered once per runner: a runner lives as long as its level.
    Engine::Handle<Tarnel::RunnerGenerator::Runner> m_runner;
    std::vector<Engine::Handle<DirtyWeapon>> m_dirtyWeapons;
    std::vector<Engine::Handle<Tarnel::RunnerGenerator::Gate>> m_gates;
    std::vector<Engine::Handle<Tarnel::RunnerGenerator::Collectible>> m_pickUps;
};

}  // namespace MudRunner::Autoplay
