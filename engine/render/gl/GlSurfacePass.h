#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/MeshKind.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderKind.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace Engine {

class World;
class Renderer;
class Material;
class MaterialProperties;

// Draws the renderers of the world for one camera: opaque queues first in queue order, then
// the see-through queues (above 2500) in queue order and back to front inside a queue, blended
// and without writing depth.
class GlSurfacePass {
public:
    explicit GlSurfacePass(GlTextureCache& textures);

    void Draw(World& world, const GlView& view);

private:
    struct Item {
        const Renderer* renderer;
        std::size_t slot;
        const Material* material;
        const GlMesh* mesh;
        glm::mat4 model;
        GlShaderKind kind;
        int queue;
        float distance;  // from the camera, for sorting see-through items
    };

    const GlMesh* MeshFor(const Renderer& renderer);
    GlShaderKind KindOf(const Material& material);
    void Collect(World& world, const GlView& view);
    void DrawItem(const Item& item, const MaterialProperties& shown);

    GlTextureCache& m_textures;
    GlProgram m_program;
    std::map<MeshKind, std::unique_ptr<GlMesh>> m_primitives;
    std::vector<Item> m_items;  // reused every frame
    std::set<std::string> m_reported;  // problems already logged once
};

}  // namespace Engine
