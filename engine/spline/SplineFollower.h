#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/platform/Random.h"
#include "engine/spline/Spline.h"

namespace Engine {

// Moves its object along a spline at a speed, each frame. The object takes the spline's
// world position and orientation at its place, shifted by the motion offset across (x) and
// above (y) the spline; the orientation faces the spline's own forward whichever way the
// follower travels.
//
// Arriving at the end of a spline that has connections from its end, the follower goes on
// along one of them from its join point, keeping the distance it overshot; a closed spline is
// travelled round and round; otherwise m_EndBehaviour decides. A follower that picks its
// connections at random also leaves by the connections branching off the middle of a spline
// (one of those leaving at the first such point it passes): a side road is only taken by a
// follower sent down it. Connections lead forward only: travelling backward past a start wraps
// or stops.
class SplineFollower : public Component {
public:
    enum class Direction { Forward = 0, Backward = 1 };
    enum class EndBehaviour { Stop = 0, Loop = 1 };
    // Which connection a follower takes: at an end the first (the usual way on) and no
    // branch off the middle, or at random among those leaving where it is.
    enum class ConnectionBehaviour { Next = 0, Random = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Forward, Backward)
    BOOST_DESCRIBE_NESTED_ENUM(EndBehaviour, Stop, Loop)
    BOOST_DESCRIBE_NESTED_ENUM(ConnectionBehaviour, Next, Random)

    Handle<Spline> m_Spline;
    bool m_Follow = true;
    float m_FollowSpeed = 1.0f;  // units of arc length a second; negative runs against m_Direction
    Direction m_Direction = Direction::Forward;
    glm::vec2 m_MotionOffset{0.0f};  // x across the spline (right), y above it
    double m_Percent = 0.0;          // relative position on m_Spline, 0..1; kept current while following
    EndBehaviour m_EndBehaviour = EndBehaviour::Stop;
    ConnectionBehaviour m_ConnectionBehaviour = ConnectionBehaviour::Next;

    // Called each time the follower arrives at an end of a spline (its start when travelling
    // backward), before it takes a connection, wraps or stops there.
    using EndListener = std::function<void(SplineFollower&, Spline& arrivedAt, Direction travelling)>;
    using ListenerId = std::size_t;
    ListenerId SubscribeEndReached(EndListener listener);
    void UnsubscribeEndReached(ListenerId id);

    // Jumps to `percent` on the current spline (or on `spline`) and moves the object there.
    void SetPercent(double percent);
    void SetSpline(Spline& spline, double percent = 0.0);
    float Distance() const;
    // Moves the object to its place on the spline without travelling.
    void ApplyPlace();
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(SplineFollower, (),
                         (m_Spline, m_Follow, m_FollowSpeed, m_Direction, m_MotionOffset, m_Percent, m_EndBehaviour,
                          m_ConnectionBehaviour),
                         (), ())

private:
    // Moves `travel` units along the arc (negative: toward the start), crossing ends.
    void Travel(float travel);
    // The way on from the end of `from`, or the branch off its middle that a leg from `start`
    // to `distance` (arc lengths, forward) reaches first; null when there is none to take.
    const SplineConnection* ChooseConnection(const Spline& from);
    const SplineConnection* ChooseBranch(const Spline& from, float start, float distance);
    // The stretch of one spline travelled in a frame, as arc lengths on it.
    struct Leg {
        Spline* spline;
        float length;
        float start;     // where the follower came onto it (or was at the frame's start)
        float distance;  // where the travel would take it, possibly past an end
    };
    // The leg on the connection's spline from its join point, `overshoot` further on.
    Leg Take(const SplineConnection& way, float overshoot);
    void RaiseEndReached(Spline& spline, Direction travelling);

    struct Listener {
        ListenerId id;
        EndListener call;
    };
    std::vector<Listener> m_listeners;
    ListenerId m_nextListener = 1;
    Random m_random;  // its own stream from the run's seed: a seeded run takes the same ways
    std::uint64_t m_jumps = 0;  // counts SetPercent / SetSpline, so travel yields to a listener's jump
    // The place last worked out, for the spline (as rebuilt at `revision`) and percent it was asked at.
    struct Place {
        Handle<Spline> spline;
        std::uint64_t revision = 0;
        double percent = 0.0;
        SplinePoint point;
    };
    Place m_place;
};

}  // namespace Engine
