#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshKind.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderKind.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace Engine {

class World;
class Renderer;
class SplineExtrusion;
class Material;

// Draws the renderers of the world for one camera, each with its built-in primitive or, on an
// object with a spline extrusion, the extruded mesh (uploaded again when it changes); what lies
// wholly outside the view is not sent. Opaque queues come first in queue order, inside a queue
// by how far the far side of each one's bounds is (near small things before the large ground
// they stand on, so that the depth test spares shading what they cover); then the see-through
// queues (above 2500) in queue order and back to front inside a queue, blended and without
// writing depth. Between the two, `afterOpaque` draws what fills the pixels the opaque ones left
// (the sky), so that those pixels are filled only once.
class GlSurfacePass {
public:
    explicit GlSurfacePass(GlTextureCache& textures);

    void Draw(World& world, const GlView& view, const std::function<void()>& afterOpaque);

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
        float farSide;   // from the camera to the far side of its bounds, for sorting opaque items
        // What it is drawn with, found before anything of the frame is drawn.
        const MaterialProperties* shown = nullptr;
        const GlTexture* texture = nullptr;
        GlProgram* program = nullptr;
    };

    // The primitive's mesh with as few sides as look round at this radius on screen.
    const GlMesh* PrimitiveFor(Renderer& renderer, float pixelRadius);
    GlShaderKind KindOf(const Material& material);
    void Collect(World& world, const GlView& view);
    void Prepare(const GlView& view);
    void DrawItem(const Item& item, const GlView& view);
    void UseSurfaceState();
    GlProgram& ProgramFor(GlShaderKind kind, int fogMode, bool textured);
    void Use(GlProgram& program, const GlView& view);

    GlTextureCache& m_textures;
    // One program per shader kind, fog mode and whether a texture is sampled, built when first drawn.
    std::map<std::tuple<GlShaderKind, int, bool>, std::unique_ptr<GlProgram>> m_programs;
    std::map<const GlProgram*, std::uint64_t> m_viewSetIn;  // the view revision each program's view uniforms hold
    std::uint64_t m_viewRevision = 0;
    GlProgram* m_current = nullptr;
    struct Extruded {
        Handle<SplineExtrusion> owner;
        std::uint64_t revision = 0;
        std::unique_ptr<GlMesh> mesh;
        glm::vec3 centre{0.0f};  // a sphere round the mesh, in the object's space
        float radius = 0.0f;
    };
    const Extruded& ExtrudedOf(SplineExtrusion& extrusion);

    std::map<MeshKind, std::unique_ptr<GlMesh>> m_primitives;
    std::map<MeshKind, std::unique_ptr<GlMesh>> m_coarse;  // round primitives with fewer sides
    std::map<MeshKind, std::unique_ptr<GlMesh>> m_few;     // a sphere with fewer still
    std::map<const SplineExtrusion*, Extruded> m_extruded;
    std::vector<Item> m_items;  // reused every frame
    std::vector<MaterialProperties> m_blockProperties;  // this frame's, of renderers with a property block
    std::set<std::string> m_reported;  // problems already logged once
};

}  // namespace Engine
