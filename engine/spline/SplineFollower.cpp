/*
 * Moves an object along connected splines by arc length. Each frame OnFrame turns speed, direction
 * and game time into a signed distance, Travel carries it across branches, ends and wraps, and
 * ApplyPlace writes the resulting place to the transform. Travel works on a local leg and stores
 * m_Percent only when it finishes, while m_Spline changes as soon as a connection is taken.
 * Listeners run in the middle of this, so m_jumps tells Travel when one has moved the follower.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Engine::SplineFollower)

namespace Engine {

namespace {
// A ring of zero-length connected splines must not hold the frame forever.
constexpr int kMaxEndsPerFrame = 64;
}  // namespace

SplineFollower::ListenerId SplineFollower::SubscribeEndReached(EndListener listener) {
    m_listeners.push_back({m_nextListener, std::move(listener)});
    return m_nextListener++;
}

void SplineFollower::UnsubscribeEndReached(ListenerId id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

void SplineFollower::RaiseEndReached(Spline& spline, Direction travelling) {
    // A copy, so that a listener may unsubscribe itself.
    const std::vector<Listener> listeners = m_listeners;
    // A listener removed during this round is still called in it; one added waits for the next end
    // reached.
    for (const Listener& listener : listeners) listener.call(*this, spline, travelling);
}

void SplineFollower::SetPercent(double percent) {
    const Spline* spline = m_Spline.Get();
    const bool wraps = spline && spline->m_Closed;
    // On a closed spline 1.25 and -0.75 both give 0.25; on an open one, or with none, they clamp
    // to 1 and 0.
    m_Percent = wraps ? percent - std::floor(percent) : std::clamp(percent, 0.0, 1.0);
    ++m_jumps;
    ApplyPlace();
}

void SplineFollower::SetSpline(Spline& spline, double percent) {
    m_Spline = &spline;
    SetPercent(percent);
}

float SplineFollower::Distance() const {
    const Spline* spline = m_Spline.Get();
    return spline ? static_cast<float>(m_Percent * spline->Length()) : 0.0f;
}

void SplineFollower::ApplyPlace() {
    Spline* spline = m_Spline.Get();
    if (!spline) return;
    // A follower standing still (stopped at the finish, or at speed 0) asks for the same place
    // frame after frame: the curve is searched again only once the place or the curve changed.
    const std::uint64_t revision = spline->Revision();
    if (m_place.spline.Get() != spline || m_place.revision != revision || m_place.percent != m_Percent)
        m_place = {spline, revision, m_Percent, spline->Evaluate(m_Percent)};
    // The offset stays out of the cached place, so a new m_MotionOffset takes effect without
    // evaluating the curve again.
    const SplinePoint& place = m_place.point;
    Transform& transform = GetTransform();
    transform.SetPosition(place.position + place.right * m_MotionOffset.x + place.up * m_MotionOffset.y);
    transform.SetRotation(place.Rotation());
}

void SplineFollower::OnCreated() { m_random.Seed(GetWorld().NextSeed()); }

void SplineFollower::OnStart() {
    if (m_Follow) ApplyPlace();
}

void SplineFollower::OnFrame() {
    if (!m_Follow) return;
    const float sign = m_Direction == Direction::Forward ? 1.0f : -1.0f;
    // At speed 2, Backward and a delta of 0.5 s this travels -1. ApplyPlace follows even a travel
    // of 0, to pick up a rebuilt spline.
    Travel(m_FollowSpeed * sign * GetWorld().GetTime().Delta());
    ApplyPlace();
}

const SplineConnection* SplineFollower::ChooseConnection(const Spline& from) {
    std::vector<const SplineConnection*> ways;
    for (const SplineConnection& connection : from.m_Connections)
        if (connection.LeavesFromEnd() && connection.m_Spline) ways.push_back(&connection);
    if (ways.empty()) return nullptr;
    if (m_ConnectionBehaviour == ConnectionBehaviour::Next) return ways.front();
    return ways[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(ways.size())))];
}

const SplineConnection* SplineFollower::ChooseBranch(const Spline& from, float start, float distance) {
    if (m_ConnectionBehaviour != ConnectionBehaviour::Random) return nullptr;
    const float length = from.Length();
    float first = distance;
    std::vector<const SplineConnection*> ways;  // those leaving at `first`
    for (const SplineConnection& connection : from.m_Connections) {
        if (connection.LeavesFromEnd() || !connection.m_Spline) continue;
        const float at = static_cast<float>(std::max(connection.m_Leave, 0.0)) * length;
        // The start is left out and the far end taken in: going from 4 to 7, branches at 4 and 8
        // are skipped and one at 7 counts.
        if (at <= start || at > first) continue;
        // A nearer branch drops those gathered so far, while equal distances stay together for the
        // random pick: of 6, 5 and 5 the last two remain.
        if (at < first) ways.clear();
        first = at;
        ways.push_back(&connection);
    }
    if (ways.empty()) return nullptr;
    return ways[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(ways.size())))];
}

SplineFollower::Leg SplineFollower::Take(const SplineConnection& way, float overshoot) {
    Spline* spline = way.m_Spline.Get();
    // Switched before the travel is over, because Travel compares m_Spline with the leg's spline
    // after the listeners have run.
    m_Spline = spline;
    const float length = spline->Length();
    const float start = static_cast<float>(std::clamp(way.m_Join, 0.0, 1.0)) * length;
    return {spline, length, start, start + overshoot};
}

void SplineFollower::Travel(float travel) {
    Spline* first = m_Spline.Get();
    if (!first || travel == 0.0f) return;
    const float firstLength = first->Length();
    const float at = static_cast<float>(m_Percent * firstLength);
    Leg leg{first, firstLength, at, at + travel};
    const std::uint64_t jumps = m_jumps;

    for (int ends = 0; ends < kMaxEndsPerFrame; ++ends) {
        Spline& spline = *leg.spline;
        const bool wraps = spline.m_Closed || m_EndBehaviour == EndBehaviour::Loop;
        if (travel > 0.0f) {
            // Tested before the end, since a branch within reach is passed first. Leaving at 5 on
            // a leg bound for 7 carries 2 over; joining a spline of length 20 at 0.25 then gives a
            // leg from 5 to 7. No end is reported for this.
            if (const SplineConnection* branch = ChooseBranch(spline, leg.start, leg.distance)) {
                const float leftAt = static_cast<float>(std::max(branch->m_Leave, 0.0)) * leg.length;
                leg = Take(*branch, leg.distance - leftAt);
                continue;
            }
        }
        if (leg.distance > leg.length) {
            const bool goesOn = wraps || std::any_of(spline.m_Connections.begin(), spline.m_Connections.end(),
                                                     [](const SplineConnection& c) {
                                                         return c.LeavesFromEnd() && c.m_Spline;
                                                     });
            // Resting at an end already reported: stay there quietly.
            if (!goesOn && leg.start >= leg.length) {
                leg.distance = leg.length;
                break;
            }
            RaiseEndReached(spline, Direction::Forward);
            // The count catches a jump on the same spline, the handle a direct change of m_Spline.
            // Returning drops the remaining travel and keeps the listener's m_Percent.
            if (m_jumps != jumps || m_Spline.Get() != &spline) return;  // a listener moved the follower
            const float overshoot = leg.distance - leg.length;
            // A connection goes before wrapping, even on a closed spline.
            if (const SplineConnection* next = ChooseConnection(spline)) {
                leg = Take(*next, overshoot);
            } else if (wraps) {
                leg.start = 0.0f;
                leg.distance = overshoot;
            } else {
                leg.distance = leg.length;
                break;
            }
        } else if (leg.distance < 0.0f) {
            // Connections are not consulted here; without wrapping, a follower already at the
            // start stays there unreported.
            if (!wraps && leg.start <= 0.0f) {
                leg.distance = 0.0f;
                break;
            }
            RaiseEndReached(spline, Direction::Backward);
            if (m_jumps != jumps || m_Spline.Get() != &spline) return;
            if (!wraps) {
                leg.distance = 0.0f;
                break;
            }
            leg.start = leg.length;
            // On a length of 10, going from 1 by -3 reaches -2, which becomes a leg from 10 to 8.
            leg.distance += leg.length;
        } else {
            break;
        }
    }
    // The clamp matters when the loop runs out of passes with the distance still past an end.
    const float distance = std::clamp(leg.distance, 0.0f, leg.length);
    m_Percent = leg.length > 0.0f ? static_cast<double>(distance) / leg.length : 0.0;
}

}  // namespace Engine
