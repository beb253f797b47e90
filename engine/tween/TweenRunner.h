#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/object/Component.h"
#include "engine/math/Ease.h"

namespace Engine {

// Advances the tweens of its object in the per-frame phase, on game time. Tween::LocalMove
// and Tween::LocalRotate add it to the object they animate, so the tweens end with the object
// and wait while it is inactive. A tween begins in the frame after it was made, takes its
// start value when its delay is over, and sets the exact end value at its duration.
class TweenRunner : public Component {
public:
    using TweenId = std::uint64_t;
    enum class Property { LocalPosition, LocalRotation };
    struct Target {
        Property property;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    TweenId Start(const Target& to, float duration);
    bool IsActive(TweenId id) const { return Find(id) != nullptr; }
    // Stops the tween; with `complete` it first jumps to the end and runs its completion.
    void Kill(TweenId id, bool complete);
    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, float seconds);
    void SetOnComplete(TweenId id, std::function<void()> onComplete);

    void OnFrame() override;

private:
    struct Running {
        TweenId id;
        Target from, to;
        float duration;
        float delay = 0.0f;
        Ease ease = Ease::OutQuad;
        double elapsed = 0.0;  // game time since the first frame, delay included
        std::uint64_t startFrame;
        bool started = false;
        bool done = false;
        std::function<void()> onComplete{};
    };
    Running* Find(TweenId id);
    const Running* Find(TweenId id) const;
    void Apply(const Running& tween, float progress);
    void Finish(Running& tween);

    std::vector<Running> m_tweens;
    TweenId m_nextId = 1;
};

}  // namespace Engine
