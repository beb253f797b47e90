#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/feedback/TimedFeedback.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class Renderer;

// Flashes every renderer under the target in m_Color: the main colour jumps to it and fades back
// to each renderer's own over the first half of m_Duration, through the renderers' property
// blocks, so shared materials stay untouched; the second half rests on the own colour. A play
// before the whole duration has passed is ignored, so a target under steady fire blinks rather
// than staying in the flash colour. At the end, or on reset, every block is what it was before.
class ColorFlashFeedback : public TimedFeedback {
public:
    Color m_Color{1, 1, 1, 1};

    ColorFlashFeedback() { m_Duration = 0.2f; m_Ease = Ease::Linear; }

    BOOST_DESCRIBE_CLASS(ColorFlashFeedback, (TimedFeedback), (m_Color), (), ())

protected:
    void OnPlay(const glm::vec3& position, float intensity) override;
    // A flash cut short (the sequence stopped, its object switched off) leaves no colour behind.
    void OnStop(const glm::vec3& position, float intensity) override;
    void OnReset() override;
    void OnDisable() override;
    void Begin(Transform& target) override;
    void Apply(Transform& target, float progress) override;

private:
    struct Flashed {
        Handle<Renderer> renderer;
        MaterialPropertyBlock before;  // the block the flash found
        Color own;                     // the colour it fades back to
        MaterialPropertyBlock shown;   // before, with the flash's colour: kept, so a frame of
                                       // the flash copies into the renderer's room, no more
    };
    void Restore();

    std::vector<Flashed> m_flashed;  // what the flash showing now found
};

}  // namespace Engine
