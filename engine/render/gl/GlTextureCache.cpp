/*
 * Loads each texture on its first request and answers later requests for the same name from a map,
 * with a one-pixel white texture standing in for failures.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/platform/Log.h"

namespace Engine {

GlTextureCache::GlTextureCache(std::filesystem::path contentRoot)
    : m_contentRoot(std::move(contentRoot)),
      m_white(std::make_unique<GlTexture>(PixelImage{1, 1, {255, 255, 255, 255}})) {}

const GlTexture& GlTextureCache::Get(const std::string& name) {
    if (name.empty()) return *m_white;
    auto it = m_textures.find(name);
    if (it == m_textures.end()) {
        std::filesystem::path path = m_contentRoot / name;
        // "ui/logo" is read as "ui/logo.png", while a name with an extension is kept.
        if (!path.has_extension()) path += ".png";
        std::unique_ptr<GlTexture> texture;
        try {
            texture = std::make_unique<GlTexture>(PixelImage::ReadFile(path));
        } catch (const std::exception& error) {
            Log::Get().Warning(std::string("texture '") + name + "' is drawn white: " + error.what());
        }
        // Null is stored after a failure, so the file is not tried again.
        it = m_textures.emplace(name, std::move(texture)).first;
    }
    return it->second ? *it->second : *m_white;
}

}  // namespace Engine
