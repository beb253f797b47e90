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
    for (const Listener& listener : listeners) listener.call(*this, spline, travelling);
}

void SplineFollower::SetPercent(double percent) {
    const Spline* spline = m_Spline.Get();
    const bool wraps = spline && spline->m_Closed;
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
    const Spline* spline = m_Spline.Get();
    if (!spline) return;
    const SplinePoint place = spline->Evaluate(m_Percent);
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
    Travel(m_FollowSpeed * sign * GetWorld().GetTime().Delta());
    ApplyPlace();
}

Spline* SplineFollower::ChooseConnection(const Spline& from) {
    std::vector<Spline*> ways;
    for (const Handle<Spline>& connection : from.m_Connections)
        if (Spline* spline = connection.Get()) ways.push_back(spline);
    if (ways.empty()) return nullptr;
    if (m_ConnectionBehaviour == ConnectionBehaviour::Next) return ways.front();
    return ways[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(ways.size())))];
}

void SplineFollower::Travel(float travel) {
    Spline* spline = m_Spline.Get();
    if (!spline || travel == 0.0f) return;
    float length = spline->Length();
    float start = static_cast<float>(m_Percent * length);  // where this leg on `spline` began
    float distance = start + travel;
    const std::uint64_t jumps = m_jumps;

    for (int ends = 0; ends < kMaxEndsPerFrame; ++ends) {
        const bool wraps = spline->m_Closed || m_EndBehaviour == EndBehaviour::Loop;
        if (distance > length) {
            const bool goesOn = wraps || std::any_of(spline->m_Connections.begin(), spline->m_Connections.end(),
                                                     [](const Handle<Spline>& c) { return bool(c); });
            // Resting at an end already reported: stay there quietly.
            if (!goesOn && start >= length) {
                distance = length;
                break;
            }
            RaiseEndReached(*spline, Direction::Forward);
            if (m_jumps != jumps || m_Spline.Get() != spline) return;  // a listener moved the follower
            const float overshoot = distance - length;
            if (Spline* next = ChooseConnection(*spline)) {
                m_Spline = next;
                spline = next;
                length = spline->Length();
                start = 0.0f;
                distance = overshoot;
            } else if (wraps) {
                start = 0.0f;
                distance = overshoot;
            } else {
                distance = length;
                break;
            }
        } else if (distance < 0.0f) {
            if (!wraps && start <= 0.0f) {
                distance = 0.0f;
                break;
            }
            RaiseEndReached(*spline, Direction::Backward);
            if (m_jumps != jumps || m_Spline.Get() != spline) return;
            if (!wraps) {
                distance = 0.0f;
                break;
            }
            start = length;
            distance += length;
        } else {
            break;
        }
    }
    distance = std::clamp(distance, 0.0f, length);
    m_Percent = length > 0.0f ? static_cast<double>(distance) / length : 0.0;
}

}  // namespace Engine
