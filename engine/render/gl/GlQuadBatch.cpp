/*
 * Collects quads and fans as plain triangles in m_vertices and sends them to the GPU in as few
 * draws as their order allows. Begin chooses the space, Quad and Fan append, and Use flushes
 * whenever the fill or texture changes, so shapes are drawn in the order they were added. A final
 * Flush is needed after the last shape. Blending and depth state are left to the caller.
 */
#include "engine/render/gl/GlQuadBatch.h"

#include <cstddef>
#include <string>

#include "engine/render/gl/GlTexture.h"

namespace Engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Has no version line because the constructor puts one in front, with FILL. For glyphs a distance
// of 0.5 is the outline, softened over about a pixel; the 1e-3 floor keeps the two smoothstep
// edges apart where the distance is constant. A dot is full out to half its radius and gone at
// 1.0, so the quad's corners (radius about 1.41) are discarded.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
#if FILL == 1
    float distance = texture(uGlyphs, vUv).r;
    float edge = max(fwidth(distance) * 0.7, 1e-3);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - edge, 0.5 + edge, distance));
#elif FILL == 2
    float radius = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, radius)));
#elif FILL == 3
    fragColor = vColor;
#else
    fragColor = vColor * texture(uPicture, vUv);
#endif
    if (fragColor.a <= 0.0) discard;
}
)";

std::size_t IndexOf(GlQuadBatch::Fill fill) { return static_cast<std::size_t>(fill); }

}  // namespace

GlQuadBatch::GlQuadBatch() {
    for (int fill = 0; fill < kFills; ++fill) {
        // The version directive must come before the rest of the source. The number given to FILL
        // is the enum's value, so the shader's branches and Fill must stay in step.
        const std::string fragment = "#version 330 core\n#define FILL " + std::to_string(fill) + "\n" + kFragment;
        auto& program = m_programs[static_cast<std::size_t>(fill)];
        program = std::make_unique<GlProgram>("quads", kVertex, fragment.c_str());
        program->Use();
        // Pictures sit on texture unit 0 and glyph atlases on unit 1, matching the Bind in Use.
        // Uniforms stay with their program, so once is enough.
        program->Set("uPicture", 0);
        program->Set("uGlyphs", 1);
    }
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_buffer);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_vao);
}

// Shapes left from the previous run are drawn with the old matrix before it is replaced. The
// remembered textures are forgotten because other drawing may have bound its own to these units
// since.
void GlQuadBatch::Begin(const glm::mat4& viewProjection) {
    Flush();
    m_viewProjection = viewProjection;
    m_spaceSet.fill(false);
    m_picture = m_glyphs = nullptr;
}

void GlQuadBatch::Use(Fill fill, const GlTexture& texture) {
    if (fill != m_fill) {
        // Must come before m_fill changes, since Flush picks its program by m_fill.
        Flush();
        m_fill = fill;
    }
    // These fills sample no texture, so a different one need not split the batch.
    if (fill == Fill::Dot || fill == Fill::Flat) return;
    const GlTexture*& bound = fill == Fill::Glyph ? m_glyphs : m_picture;
    if (bound == &texture) return;
    // The waiting vertices still need the old texture, so they are drawn before the new one is
    // bound.
    Flush();
    bound = &texture;
    texture.Bind(fill == Fill::Glyph ? 1 : 0);
}

void GlQuadBatch::Push(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color) {
    m_vertices.push_back({position, uv, color});
}

void GlQuadBatch::Quad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, const Color& color,
                       Fill fill, const GlTexture& texture) {
    if (color.a <= 0.0f) return;
    Use(fill, texture);
    const glm::vec4 c(color.r, color.g, color.b, color.a);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) Push(corners[static_cast<std::size_t>(i)], uvs[static_cast<std::size_t>(i)], c);
}

void GlQuadBatch::Fan(const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs, const Color& color,
                      Fill fill, const GlTexture& texture) {
    if (color.a <= 0.0f) return;
    Use(fill, texture);
    const glm::vec4 c(color.r, color.g, color.b, color.a);
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none. The polygon
    // must be convex, or at least wholly visible from its first point, and uvs needs an entry for
    // every point.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        for (std::size_t k : {std::size_t{0}, i, i + 1}) Push(points[k], uvs[k], c);
}

void GlQuadBatch::Flush() {
    if (m_vertices.empty()) return;
    GlProgram& program = *m_programs[IndexOf(m_fill)];
    program.Use();
    // Each fill's program gets the matrix at its first flush of a run and keeps it until the next
    // Begin.
    if (!m_spaceSet[IndexOf(m_fill)]) {
        program.Set("uViewProjection", m_viewProjection);
        m_spaceSet[IndexOf(m_fill)] = true;
    }
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // Gives the buffer new storage each time, so the driver need not wait for earlier draws still
    // reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    m_vertices.clear();
}

}  // namespace Engine
