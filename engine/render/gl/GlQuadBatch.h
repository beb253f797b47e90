#pragma once

#include <array>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

class GlTexture;

// Flat shapes gathered and drawn together, blended over what is there: pictures (images),
// plain colour (images without a sprite), glyphs read from a distance-field atlas, and soft
// round dots (particles). Adding a shape of another fill, or with another picture or atlas,
// draws what was gathered first. A shape of no opacity is left out: it would change no pixel.
class GlQuadBatch {
public:
    enum class Fill { Picture = 0, Glyph = 1, Dot = 2, Flat = 3 };

    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Starts a run of drawing in this space (a camera's, or the screen's pixels).
    void Begin(const glm::mat4& viewProjection);
    // A quad from its four corners, counter-clockwise from the bottom-left, and their uvs.
    void Quad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, const Color& color, Fill fill,
              const GlTexture& texture);
    // Triangles of a polygon fanned from its first point, a picture or (Flat) plain colour.
    void Fan(const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs, const Color& color, Fill fill,
             const GlTexture& texture);
    void Flush();

private:
    static constexpr int kFills = 4;

    void Use(Fill fill, const GlTexture& texture);
    void Push(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color);

    // The software renderer runs every step of a program for every pixel, whichever branch it
    // takes: each fill has a program of its own, and plain colour samples no texture at all.
    std::array<std::unique_ptr<GlProgram>, kFills> m_programs;
    std::array<bool, kFills> m_spaceSet{};  // the program holds this run's viewProjection
    glm::mat4 m_viewProjection{1.0f};
    Fill m_fill = Fill::Picture;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    std::vector<Vertex> m_vertices;
    const GlTexture* m_picture = nullptr;
    const GlTexture* m_glyphs = nullptr;
};

}  // namespace Engine
