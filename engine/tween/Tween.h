#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Transform.h"
#include "engine/math/Ease.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

// One running tween of a transform, made by LocalMove or LocalRotate and tuned in place:
//     Tween::LocalMove(mesh, {0, 0, -1.25f}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
// The default ease is OutQuad (a quick start settling into place). A Tween is a handle: it
// may be dropped, and reads as inactive once the tween completed, was killed, or its object
// was destroyed.
class Tween {
public:
    Tween() = default;

    static Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
    // Turns the short way round, as quaternions do.
    static Tween LocalRotate(Transform& target, const glm::quat& to, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> onComplete);

    bool IsActive() const;
    // Stops the tween where it is; with `complete` it jumps to the end and runs its completion.
    void Kill(bool complete = false);

private:
    static Tween Start(Transform& target, const TweenRunner::Target& to, float duration);

    Handle<TweenRunner> m_runner;
    TweenRunner::TweenId m_id = 0;
};

}  // namespace Engine
