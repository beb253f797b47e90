/*
 * Makes tweens as small handles onto the TweenRunner of the animated object. LocalMove and
 * LocalRotate both go through Start, which finds or adds the runner and keeps the id it returns;
 * later calls pass that id to the runner. When m_runner yields null, the setters do nothing but
 * still return the tween for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/object/SceneObject.h"

namespace Engine {

Tween Tween::Start(Transform& target, const TweenRunner::Target& to, float duration) {
    SceneObject& object = target.Owner();
    // One runner serves the whole object, so a move and a turn can run side by side.
    TweenRunner* runner = object.GetComponent<TweenRunner>();
    if (!runner) runner = &object.AddComponent<TweenRunner>();
    Tween tween;
    tween.m_runner = runner;
    tween.m_id = runner->Start(to, duration);
    return tween;
}

Tween Tween::LocalMove(Transform& target, const glm::vec3& to, float duration) {
    return Start(target, {.property = TweenRunner::Property::LocalPosition, .position = to}, duration);
}

Tween Tween::LocalRotate(Transform& target, const glm::quat& to, float duration) {
    return Start(target, {.property = TweenRunner::Property::LocalRotation, .rotation = to}, duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRunner* runner = m_runner.Get()) runner->SetEase(m_id, ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRunner* runner = m_runner.Get()) runner->SetDelay(m_id, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (TweenRunner* runner = m_runner.Get()) runner->SetOnComplete(m_id, std::move(onComplete));
    return *this;
}

bool Tween::IsActive() const {
    const TweenRunner* runner = m_runner.Get();
    return runner && runner->IsActive(m_id);
}

void Tween::Kill(bool complete) {
    // The runner finds only unfinished tweens, so a second Kill does not repeat the completion.
    if (TweenRunner* runner = m_runner.Get()) runner->Kill(m_id, complete);
}

}  // namespace Engine
