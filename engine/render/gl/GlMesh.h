/*
 * Declares the sole owner of one mesh's GL objects, which needs a current context from
 * construction to destruction. A mesh may be built empty and filled later, or uploaded again to
 * replace its contents.
 */
#pragma once

#include <cstdint>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <span>

#include "engine/render/MeshData.h"

namespace Engine {

// Triangles on the GPU: positions, normals and uvs in attribute slots 0, 1 and 2.
class GlMesh {
public:
    GlMesh();
    explicit GlMesh(const MeshData& mesh) : GlMesh() { Upload(mesh); }
    ~GlMesh();
    // A copy would hold the same GL names, and both destructors would delete them.
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const MeshData& mesh) { Upload(mesh.positions, mesh.normals, mesh.uvs, mesh.indices); }
    void Upload(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                std::span<const glm::vec2> uvs, std::span<const std::uint32_t> indices);
    void Draw() const;
    bool Empty() const { return m_indexCount == 0; }

private:
    GLuint m_vao = 0;
    GLuint m_buffers[4] = {};
    // Stays 0 until an upload brings indices; until then Draw does nothing.
    GLsizei m_indexCount = 0;
};

}  // namespace Engine
