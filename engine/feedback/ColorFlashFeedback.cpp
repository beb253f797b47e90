#include "engine/feedback/ColorFlashFeedback.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_TYPE(Engine::ColorFlashFeedback)

namespace Engine {

void ColorFlashFeedback::OnReset() { Restore(); }

void ColorFlashFeedback::Begin(Transform& target) {
    // A flash already showing keeps what it found: the blocks now hold the flash itself.
    if (!m_flashed.empty()) return;
    for (Renderer* renderer : target.Owner().GetComponentsInChildren<Renderer>()) {
        Flashed entry{Handle<Renderer>(renderer), {}, Color::White()};
        renderer->GetPropertyBlock(entry.before);
        entry.own = renderer->ShownProperties(0).HasColor(Material::kMainColor)
                        ? renderer->ShownProperties(0).GetColor(Material::kMainColor)
                        : Color::White();
        m_flashed.push_back(std::move(entry));
    }
}

void ColorFlashFeedback::Apply(Transform&, float progress) {
    if (progress >= 1.0f) return Restore();
    for (const Flashed& entry : m_flashed) {
        Renderer* renderer = entry.renderer.Get();
        if (!renderer) continue;
        MaterialPropertyBlock block = entry.before;
        block.SetColor(Material::kMainColor, Lerp(m_Color, entry.own, progress));
        renderer->SetPropertyBlock(block);
    }
}

void ColorFlashFeedback::Restore() {
    for (const Flashed& entry : m_flashed)
        if (Renderer* renderer = entry.renderer.Get()) renderer->SetPropertyBlock(entry.before);
    m_flashed.clear();
}

}  // namespace Engine
