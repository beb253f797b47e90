#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/GlTexture.h"

namespace Engine {

// Textures and sprites named by content, loaded from their files once. A name is a path under
// the content root, with or without ".png"; one that cannot be read is reported once and
// drawn plain white, so the colour still shows.
class GlTextureCache {
public:
    explicit GlTextureCache(std::filesystem::path contentRoot);

    // White for an empty name.
    const GlTexture& Get(const std::string& name);
    const GlTexture& White() const { return *m_white; }

private:
    std::filesystem::path m_contentRoot;
    std::unique_ptr<GlTexture> m_white;
    std::map<std::string, std::unique_ptr<GlTexture>> m_textures;  // null: failed to load
};

}  // namespace Engine
