#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// Frame times add up in floats: 25 frames of 0.02 s fall short of 0.5 s by a hair, and that
// must still end a 0.5 s tween on the 25th frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

TweenRunner::TweenId TweenRunner::Start(const Target& to, float duration) {
    Running tween{.id = m_nextId++,
                  .from = to,
                  .to = to,
                  .duration = std::max(duration, 0.0f),
                  .startFrame = GetWorld().GetTime().FrameCount() + 1};
    m_tweens.push_back(std::move(tween));
    return m_tweens.back().id;
}

TweenRunner::Running* TweenRunner::Find(TweenId id) {
    for (Running& tween : m_tweens)
        if (tween.id == id && !tween.done) return &tween;
    return nullptr;
}

const TweenRunner::Running* TweenRunner::Find(TweenId id) const {
    return const_cast<TweenRunner*>(this)->Find(id);
}

void TweenRunner::SetEase(TweenId id, Ease ease) {
    if (Running* tween = Find(id)) tween->ease = ease;
}

void TweenRunner::SetDelay(TweenId id, float seconds) {
    if (Running* tween = Find(id)) tween->delay = std::max(seconds, 0.0f);
}

void TweenRunner::SetOnComplete(TweenId id, std::function<void()> onComplete) {
    if (Running* tween = Find(id)) tween->onComplete = std::move(onComplete);
}

void TweenRunner::Kill(TweenId id, bool complete) {
    Running* tween = Find(id);
    if (!tween) return;
    if (complete)
        Finish(*tween);
    else
        tween->done = true;
}

void TweenRunner::Apply(const Running& tween, float progress) {
    Transform& transform = GetTransform();
    if (tween.to.property == Property::LocalPosition)
        transform.SetLocalPosition(glm::mix(tween.from.position, tween.to.position, progress));
    else
        transform.SetLocalRotation(glm::slerp(tween.from.rotation, tween.to.rotation, progress));
}

void TweenRunner::Finish(Running& tween) {
    // The target itself, not slerp at 1, which may land on the negated quaternion.
    Transform& transform = GetTransform();
    if (tween.to.property == Property::LocalPosition)
        transform.SetLocalPosition(tween.to.position);
    else
        transform.SetLocalRotation(tween.to.rotation);
    tween.done = true;
    // Moved out first: the callback may start tweens here, which can move the vector.
    const std::function<void()> onComplete = std::move(tween.onComplete);
    if (onComplete) onComplete();
}

void TweenRunner::OnFrame() {
    const Time& time = GetWorld().GetTime();
    // Tweens started by a completion below are appended and wait for the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& tween = m_tweens[i];
        if (tween.done || time.FrameCount() < tween.startFrame) continue;
        tween.elapsed += time.Delta();
        if (tween.elapsed < tween.delay) continue;
        if (!tween.started) {
            tween.started = true;
            tween.from = {tween.to.property, GetTransform().LocalPosition(), GetTransform().LocalRotation()};
        }
        const double run = tween.elapsed - tween.delay;
        if (run + kEndTolerance >= tween.duration)
            Finish(m_tweens[i]);
        else
            Apply(tween, ApplyEase(tween.ease, static_cast<float>(run / tween.duration)));
    }
    std::erase_if(m_tweens, [](const Running& tween) { return tween.done; });
}

}  // namespace Engine
