/*
 * Keeps an indexed triangle mesh in one vertex array and four buffers, created together in the
 * constructor and freed in the destructor. Upload fills the buffers and records their layout in
 * the vertex array, so Draw needs only that array and the index count.
 */
#include "engine/render/gl/GlMesh.h"

namespace Engine {

namespace {

// Writes into whichever vertex array is bound, so the caller binds it first. T::length() gives the
// component count: 3 floats for a vec3, 2 for a vec2, tightly packed.
template <class T>
void Attribute(GLuint buffer, GLuint slot, std::span<const T> values) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, static_cast<GLint>(T::length()), GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(4, m_buffers);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(4, m_buffers);
    glDeleteVertexArrays(1, &m_vao);
}

void GlMesh::Upload(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                    std::span<const glm::vec2> uvs, std::span<const std::uint32_t> indices) {
    glBindVertexArray(m_vao);
    Attribute(m_buffers[0], 0, positions);
    Attribute(m_buffers[1], 1, normals);
    Attribute(m_buffers[2], 2, uvs);
    // The index buffer's binding is stored in the vertex array, so this must happen while m_vao is
    // still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    m_indexCount = static_cast<GLsizei>(indices.size());
}

void GlMesh::Draw() const {
    if (Empty()) return;
    glBindVertexArray(m_vao);
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Engine
