/*
 * Begin records each renderer's property block and own colour, Apply writes the fading colour each
 * step, and Restore puts the blocks back and empties the list. Every way a flash can end leads to
 * Restore, which does nothing when the list is already empty.
 */
#include "engine/feedback/ColorFlashFeedback.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_TYPE(Engine::ColorFlashFeedback)

namespace Engine {

void ColorFlashFeedback::OnPlay(const glm::vec3& position, float intensity) {
    if (HasRunningRoutines()) return;
    TimedFeedback::OnPlay(position, intensity);
}

void ColorFlashFeedback::OnStop(const glm::vec3&, float) { Restore(); }
void ColorFlashFeedback::OnReset() { Restore(); }
void ColorFlashFeedback::OnDisable() { Restore(); }

void ColorFlashFeedback::Begin(Transform& target) {
    // Must come before the blocks are read, or a leftover flash colour would be saved as the
    // original.
    Restore();
    for (Renderer* renderer : target.Owner().GetComponentsInChildren<Renderer>()) {
        Flashed entry{Handle<Renderer>(renderer), {}, Color::White(), {}};
        renderer->GetPropertyBlock(entry.before);
        entry.own = renderer->ShownProperties(0).HasColor(Material::kMainColor)
                        ? renderer->ShownProperties(0).GetColor(Material::kMainColor)
                        : Color::White();
        entry.shown = entry.before;
        m_flashed.push_back(std::move(entry));
    }
}

void ColorFlashFeedback::Apply(Transform&, float progress) {
    if (progress >= 1.0f) return Restore();
    // Doubling the progress ends the fade at the halfway point: 0.25 gives an even mix, and 0.5
    // onwards gives the own colour.
    const float fade = std::min(progress * 2.0f, 1.0f);
    for (Flashed& entry : m_flashed) {
        Renderer* renderer = entry.renderer.Get();
        // A renderer may be destroyed during the flash.
        if (!renderer) continue;
        entry.shown.SetColor(Material::kMainColor, Lerp(m_Color, entry.own, fade));
        renderer->SetPropertyBlock(entry.shown);
    }
}

void ColorFlashFeedback::Restore() {
    for (const Flashed& entry : m_flashed)
        if (Renderer* renderer = entry.renderer.Get()) renderer->SetPropertyBlock(entry.before);
    m_flashed.clear();
}

}  // namespace Engine
