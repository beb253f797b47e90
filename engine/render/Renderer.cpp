/*
 * Manages a renderer's material slots and the property overrides laid over them. SharedMaterial
 * leaves the slots as they are, while Material and Materials go through InstanceOf, which replaces
 * a slot's shared material with a private copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

namespace Engine {

Engine::Material* Renderer::SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials[0].Get(); }

void Renderer::SetSharedMaterial(Engine::Material* material) {
    if (m_Materials.empty())
        m_Materials.emplace_back(material);
    else
        m_Materials[0] = material;
}

Engine::Material* Renderer::InstanceOf(std::size_t index) {
    Engine::Material* current = m_Materials[index].Get();
    if (!current) return nullptr;
    // A material already owned is returned as it is, so repeated reads give the same copy. Putting
    // a shared material back in the slot makes the next read copy again.
    const bool owned = std::any_of(m_instances.begin(), m_instances.end(),
                                   [&](const auto& instance) { return instance.get() == current; });
    if (owned) return current;
    // Earlier copies stay alive with the renderer: code may still hold them.
    auto copy = current->Copy();
    copy->SetName(current->Name() + " (Instance)");
    // The slot is set before the move below empties `copy`; the material itself stays at the same
    // address.
    m_Materials[index] = copy.get();
    m_instances.push_back(std::move(copy));
    return m_instances.back().get();
}

Engine::Material* Renderer::Material() { return m_Materials.empty() ? nullptr : InstanceOf(0); }

std::vector<Engine::Material*> Renderer::Materials() {
    std::vector<Engine::Material*> out;
    out.reserve(m_Materials.size());
    for (std::size_t i = 0; i < m_Materials.size(); ++i) out.push_back(InstanceOf(i));
    return out;
}

MaterialProperties Renderer::ShownProperties(std::size_t index) const {
    MaterialProperties shown;
    if (index < m_Materials.size())
        if (const Engine::Material* material = m_Materials[index].Get()) shown = *material;
    // Applied last so that the block wins; a missing or empty slot shows the block's values alone.
    shown.Overlay(m_block);
    return shown;
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Renderer)
