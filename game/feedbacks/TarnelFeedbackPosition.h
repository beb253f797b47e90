/*
 * Declares a step that moves objects over time, with its settings and the state of its moves. Mode
 * decides which settings count: a progress curve between two points, or one curve per axis
 * remapped to distances. Points are read and written in the coordinates chosen by Space. The
 * public vectors after the settings are working state, filled by the step itself with one entry
 * per target.
 */
#pragma once

#include <boost/describe.hpp>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/feedback/DesignerEvent.h"
#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Random.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace Tarnel::Feedbacks {

// Moves one or several targets, one after another, from A to B along a progress curve, along
// per-axis curves, to a destination or to random points.
class TarnelFeedbackPosition : public Engine::Feedback {
public:
    // AtoB, AlongCurve and RandomAtoB can refuse overlapping plays through m_routines; the other
    // two begin a fresh move from the target's current position at each play.
    enum class Modes { AtoB = 0, AlongCurve = 1, ToDestination = 2, RandomDestination = 3, RandomAtoB = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Modes, AtoB, AlongCurve, ToDestination, RandomDestination, RandomAtoB)
    enum class Spaces { World = 0, Local = 1, RectTransform = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Spaces, World, Local, RectTransform)
    enum class TimeScales { Scaled = 0, Unscaled = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeScales, Scaled, Unscaled)

    std::vector<Engine::Handle<Engine::SceneObject>> AnimatePositionTargets;
    Modes Mode = Modes::AtoB;
    // Chooses the time step of a move; the stagger between targets does not look at it.
    TimeScales TimeScale = TimeScales::Scaled;
    Spaces Space = Spaces::World;
    ENGINE_NOTE(TarnelFeedbackPosition, Space, "RectTransform moves the anchored position (x, y)", "")
    float AnimatePositionDuration = 0.2f;
    ENGINE_NOTE(TarnelFeedbackPosition, AnimatePositionDuration, "one target's move, before the time multiplier", "s")
    float AnimateDurationBetweenTargets = 0.2f;
    // Zero or less starts all targets together.
    ENGINE_NOTE(TarnelFeedbackPosition, AnimateDurationBetweenTargets, "stagger between starting targets", "s")
    Engine::AnimationCurve AnimatePositionCurve{
        {0.0f, 0.0f, 0.5f, 0.5f}, {0.1f, 0.05f, 1.0f, 1.0f}, {0.9f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.5f, 0.5f}};
    // What curve readings of 0 and 1 stand for in AlongCurve, before intensity. They are not
    // limits: a reading of -1 goes as far below RemapCurveZero as 1 goes above it.
    float RemapCurveZero = 0.0f;
    float RemapCurveOne = 1.0f;
    // AlongCurve moves only the axes switched on; with all three off it holds the target at its
    // start.
    bool AnimateX = false;
    bool AnimateY = false;
    bool AnimateZ = false;
    Engine::AnimationCurve AnimatePositionCurveX = DefaultAxisCurve();
    Engine::AnimationCurve AnimatePositionCurveY = DefaultAxisCurve();
    Engine::AnimationCurve AnimatePositionCurveZ = DefaultAxisCurve();
    // When on, a new play starts beside a running one, and both write the same target.
    bool AllowAdditivePlays = false;
    bool SetInactiveOnFinish = false;
    // Consulted only by OnReset; the end of a move does not by itself bring a target back.
    bool ResetPositionOnFinish = false;
    // Read by AlongCurve, ToDestination and RandomDestination; AtoB and RandomAtoB treat their
    // points as absolute.
    bool RelativePosition = true;
    ENGINE_NOTE(TarnelFeedbackPosition, RelativePosition, "curve and destination values are offsets from the start", "")
    glm::vec3 InitialPosition{0.0f};
    ENGINE_NOTE(TarnelFeedbackPosition, InitialPosition, "shared start point; (0, 0, 0): each target's own position",
                "")
    glm::vec3 DestinationPosition{1.0f};
    // Opposite corners of the box RandomPoint draws from, one draw per axis. Both default to (1,
    // 1, 1), so the box is a single point until they are set apart.
    glm::vec3 MinPosition{1.0f};
    glm::vec3 MaxPosition{1.0f};
    // When set, replaces InitialPosition at initialisation, except in ToDestination mode.
    Engine::Handle<Engine::SceneObject> InitialPositionTransform;
    // Read at initialisation, except in ToDestination, which reads it at each play and so follows
    // a destination that moves between plays.
    Engine::Handle<Engine::SceneObject> DestinationPositionTransform;
    Engine::DesignerEvent OnObjReached;
    ENGINE_NOTE(TarnelFeedbackPosition, OnObjReached, "raised once per target as the stagger advances", "")
    std::vector<glm::vec3> NewPositions;
    ENGINE_STATE(TarnelFeedbackPosition, NewPositions, "each target's position this frame")
    std::vector<Engine::Handle<Engine::RectTransform>> RectTransforms;
    ENGINE_STATE(TarnelFeedbackPosition, RectTransforms, "the targets' rect transforms (RectTransform space)")
    std::vector<glm::vec3> InitialPositions;
    ENGINE_STATE(TarnelFeedbackPosition, InitialPositions, "each target's start point")
    std::vector<glm::vec3> DestinationPositions;
    ENGINE_STATE(TarnelFeedbackPosition, DestinationPositions, "each target's end point")

    float Duration() const override { return ApplyTimeMultiplier(AnimatePositionDuration); }
    glm::vec3 GetPosition(const Engine::SceneObject& target) const;
    void SetPosition(std::size_t index, const glm::vec3& newPosition);

    // m_routines and m_dice are left out, so reflection does not see them.
    BOOST_DESCRIBE_CLASS(TarnelFeedbackPosition, (Engine::Feedback),
                         (AnimatePositionTargets, Mode, TimeScale, Space, AnimatePositionDuration,
                          AnimateDurationBetweenTargets, AnimatePositionCurve, RemapCurveZero, RemapCurveOne, AnimateX,
                          AnimateY, AnimateZ, AnimatePositionCurveX, AnimatePositionCurveY, AnimatePositionCurveZ,
                          AllowAdditivePlays, SetInactiveOnFinish, ResetPositionOnFinish, RelativePosition,
                          InitialPosition, DestinationPosition, MinPosition, MaxPosition, InitialPositionTransform,
                          DestinationPositionTransform, OnObjReached, NewPositions, RectTransforms, InitialPositions,
                          DestinationPositions),
                         (), ())

protected:
    void OnInitialise(Engine::SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnReset() override;
    void OnDisable() override;

private:
    // A swing that ends where it starts: up to 1 at 0.3, down to -1 at 0.6, back to 0 at 1. With a
    // remap of 0..1, intensity 1 and RelativePosition on, a start of 5 passes through 6 and 4 and
    // returns to 5.
    static Engine::AnimationCurve DefaultAxisCurve() {
        return {{0.0f, 0.0f, 3.3f, 3.3f}, {0.3f, 1.0f, 0.0f, 0.0f}, {0.6f, -1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 2.5f, 2.5f}};
    }
    void DeterminePositions();
    Engine::Routine StaggeredRun(float intensity);
    void BeginMove(std::size_t i, float intensity);
    // guarded tells EndMove whether this move owns its slot in m_routines and must clear it.
    Engine::Routine AtoB(std::size_t i, glm::vec3 a, glm::vec3 b, bool guarded);
    Engine::Routine AlongCurve(std::size_t i, glm::vec3 start, float intensity);
    void EndMove(std::size_t i, bool guarded);
    float Delta() const;
    glm::vec3 RandomPoint();
    bool Guarded(std::size_t i) const;

    std::vector<StepRoutine> m_routines;  // per target: its running guarded move, or 0
    // Empty until a random mode first needs a point, then kept so that later plays continue the
    // same sequence of draws.
    std::optional<Engine::Random> m_dice;
};

}  // namespace Tarnel::Feedbacks
