/*
 * Duplicates a material and registers the asset type.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Registration.h"

namespace Engine {

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>(Name());
    // The cast limits this assignment to the property lists, so a field added to Material needs
    // its own line here.
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->m_Shader = m_Shader;
    copy->m_RenderQueue = m_RenderQueue;
    return copy;
}

}  // namespace Engine

ENGINE_REGISTER_ASSET(Engine::Material)
