#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <string>

#include "engine/data/DataAsset.h"
#include "engine/render/MaterialProperties.h"

namespace Engine {

// How a surface is drawn: a shader, its named inputs and the queue that orders drawing
// (lower queues draw first; 2000 is opaque geometry, 3000 and above transparent).
class Material : public DataAsset, public MaterialProperties {
public:
    // The inputs the shaders and the game mean by "the material's colour" and "main texture".
    static constexpr const char* kMainColor = "_BaseColor";
    static constexpr const char* kMainTexture = "_BaseMap";
    static constexpr int kGeometryQueue = 2000;

    using DataAsset::DataAsset;

    std::string m_Shader;
    int m_RenderQueue = kGeometryQueue;

    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(const Color& color) { SetColor(kMainColor, color); }
    glm::vec2 MainTextureTiling() const { return GetTextureTiling(kMainTexture); }
    void SetMainTextureTiling(const glm::vec2& tiling) { SetTextureTiling(kMainTexture, tiling); }

    // A new material with the same name, shader, queue and properties; the caller owns it.
    std::unique_ptr<Material> Copy() const;

    BOOST_DESCRIBE_CLASS(Material, (MaterialProperties), (m_Shader, m_RenderQueue), (), ())
};

}  // namespace Engine
