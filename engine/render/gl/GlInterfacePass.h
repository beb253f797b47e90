#pragma once

#include <filesystem>
#include <glm/glm.hpp>

#include "engine/render/gl/GlQuadBatch.h"
#include "engine/render/gl/GlTextPainter.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace Engine {

class World;
class SceneObject;
class Image;
class ParticleEmitter;

// Draws the flat things: canvases with their images, text labels and particles (in hierarchy
// order, a child over its parent, a later sibling over an earlier one), text labels standing
// alone in the world, and the world's particles as soft dots facing the camera.
//
// A label outside any canvas is set in the plane of its object, a tenth of a world unit per
// point of font size, around the object's position; a camera looking along the object's
// forward axis reads it.
class GlInterfacePass {
public:
    static constexpr float kWorldUnitsPerPoint = 0.1f;

    GlInterfacePass(GlTextureCache& textures, std::filesystem::path contentRoot);

    // World-space canvases, loose labels and world particles, hidden behind what is nearer.
    void DrawWorld(World& world, const GlView& view);
    // Screen-space canvases over everything, the lowest sorting order first.
    void DrawScreen(World& world, glm::ivec2 screenSize);

private:
    void PaintTree(SceneObject& object, const GlView* camera);
    void PaintImage(const Image& image);
    void PaintParticles(const ParticleEmitter& emitter, const GlView* camera);

    GlTextureCache& m_textures;
    GlTextPainter m_text;
    GlQuadBatch m_batch;
};

}  // namespace Engine
