/*
 * Keeps paint as one flat array of cells, split into runs by face, with a running sum beside it so
 * that coverage needs no walk over the cells. Rebuild lays out the faces, and until it has run
 * Paint finds nothing to paint. Paint brings the brush into local space, tests the cells near it
 * and updates cells and sum together. Enabling and disabling maintain one list shared by all
 * worlds, from which EnabledIn picks the surfaces of the world asked for.
 */
#include "engine/paint/PaintableSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::PaintableSurface)

namespace Engine {

namespace {
// Paint spheres look surfaces up every physics step: a short list beats a world search.
std::vector<Handle<PaintableSurface>>& EnabledSurfaces() {
    static std::vector<Handle<PaintableSurface>> enabled;
    return enabled;
}

void Forget(PaintableSurface* surface) {
    auto& enabled = EnabledSurfaces();
    // Handles whose surface is gone are swept out along the way, so dead entries do not pile up.
    std::erase_if(enabled, [surface](const Handle<PaintableSurface>& h) { return !h || h.Get() == surface; });
}
}  // namespace

void PaintableSurface::OnCreated() {
    // Rebuild may have been called before creation; a second layout here would wipe paint already
    // on the cells.
    if (!m_built) Rebuild();
}

void PaintableSurface::OnEnabled() {
    // Removing first keeps a surface from being listed twice, which would give it double paint
    // from each brush.
    Forget(this);
    EnabledSurfaces().emplace_back(this);
}

void PaintableSurface::OnDisabled() { Forget(this); }

std::vector<PaintableSurface*> PaintableSurface::EnabledIn(const World& world) {
    std::vector<PaintableSurface*> out;
    for (const auto& handle : EnabledSurfaces())
        if (PaintableSurface* surface = handle.Get(); surface && &surface->GetSceneObject().GetWorld() == &world)
            out.push_back(surface);
    return out;
}

void PaintableSurface::AddFace(int normal, float level, int u, int v, const glm::vec3& size) {
    const float longest = std::max({m_Shape == PaintShape::Box ? size.y : 0.0f, size.x, size.z});
    const float cellSide = longest / static_cast<float>(std::max(1, m_Resolution));
    // Each side is rounded to whole cells, at least one, and the cell is then fitted to the side:
    // with 32 along a longest side of 2, a side of 0.3 measures 4.8 cells and gets 5 of 0.06.
    auto count = [cellSide](float side) { return std::max(1, static_cast<int>(std::lround(side / cellSide))); };
    Face face{normal, u, v, level, {m_Center[u] - size[u] * 0.5f, m_Center[v] - size[v] * 0.5f}, {}, count(size[u]),
              count(size[v]), m_cells.size()};
    face.cell = {size[u] / static_cast<float>(face.countU), size[v] / static_cast<float>(face.countV)};
    m_faces.push_back(face);
    m_cells.resize(m_cells.size() + static_cast<std::size_t>(face.countU) * static_cast<std::size_t>(face.countV), 0.0f);
}

void PaintableSurface::Rebuild() {
    m_faces.clear();
    m_cells.clear();
    m_paintSum = 0.0;
    m_built = true;
    const glm::vec3 size = glm::max(m_Size, glm::vec3(0.0f));
    if (m_Shape == PaintShape::Plane) {
        AddFace(1, m_Center.y, 0, 2, size);
        return;
    }
    for (int normal = 0; normal < 3; ++normal) {
        const int u = (normal + 1) % 3, v = (normal + 2) % 3;
        for (float side : {-0.5f, 0.5f}) AddFace(normal, m_Center[normal] + side * size[normal], u, v, size);
    }
}

void PaintableSurface::Clear() {
    std::fill(m_cells.begin(), m_cells.end(), 0.0f);
    m_paintSum = 0.0;
}

float PaintableSurface::Coverage() const {
    return m_cells.empty() ? 0.0f : static_cast<float>(m_paintSum / static_cast<double>(m_cells.size()));
}

glm::vec3 PaintableSurface::CellCentre(std::size_t index) const {
    for (const Face& face : m_faces) {
        // Wraps to a huge value when the index lies before this face, which the next line rejects.
        // Cells run along u first: with 32 across, local 70 is column 6 of row 2.
        const std::size_t local = index - face.first;
        if (index < face.first || local >= static_cast<std::size_t>(face.countU * face.countV)) continue;
        glm::vec3 p{0.0f};
        p[face.normal] = face.level;
        p[face.u] = face.origin.x + (static_cast<float>(local % static_cast<std::size_t>(face.countU)) + 0.5f) * face.cell.x;
        p[face.v] = face.origin.y + (static_cast<float>(local / static_cast<std::size_t>(face.countU)) + 0.5f) * face.cell.y;
        return p;
    }
    return m_Center;
}

std::size_t PaintableSurface::Paint(const glm::mat4& unitSphereToWorld, float opacity) {
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    if (opacity <= 0.0f || m_cells.empty()) return 0;
    const glm::mat4 sphereToLocal = GetTransform().WorldToLocal() * unitSphereToWorld;
    if (std::abs(glm::determinant(glm::mat3(sphereToLocal))) < 1e-12f) return 0;  // a flattened brush or surface
    const glm::mat4 localToSphere = glm::inverse(sphereToLocal);

    // The ellipsoid's bounds in local space limit the cells that need a test.
    const glm::vec3 centre{sphereToLocal[3]};
    // The length of a matrix row is how far the ellipsoid extends along that local axis, however
    // it is turned.
    glm::vec3 reach;
    for (int axis = 0; axis < 3; ++axis)
        reach[axis] = glm::length(glm::vec3(sphereToLocal[0][axis], sphereToLocal[1][axis], sphereToLocal[2][axis]));

    std::size_t painted = 0;
    for (const Face& face : m_faces) {
        if (std::abs(face.level - centre[face.normal]) > reach[face.normal]) continue;
        auto range = [&](int axis, float origin, float cell, int count, int& lo, int& hi) {
            // The half stands for the cell centres: with origin -0.5, cell 0.25, centre 0 and
            // reach 0.3 the bounds come to 0.3 and 2.7, so cells 1 and 2 are tested. If no centre
            // is in reach, lo ends above hi and the loops do nothing.
            lo = std::max(0, static_cast<int>(std::ceil((centre[axis] - reach[axis] - origin) / cell - 0.5f)));
            hi = std::min(count - 1, static_cast<int>(std::floor((centre[axis] + reach[axis] - origin) / cell - 0.5f)));
        };
        int uLo, uHi, vLo, vHi;
        range(face.u, face.origin.x, face.cell.x, face.countU, uLo, uHi);
        range(face.v, face.origin.y, face.cell.y, face.countV, vLo, vHi);
        for (int j = vLo; j <= vHi; ++j) {
            for (int i = uLo; i <= uHi; ++i) {
                glm::vec4 p{0.0f, 0.0f, 0.0f, 1.0f};
                p[face.normal] = face.level;
                p[face.u] = face.origin.x + (static_cast<float>(i) + 0.5f) * face.cell.x;
                p[face.v] = face.origin.y + (static_cast<float>(j) + 0.5f) * face.cell.y;
                const glm::vec3 q{localToSphere * p};
                if (glm::dot(q, q) > 1.0f) continue;
                float& cell = m_cells[face.first + static_cast<std::size_t>(j) * static_cast<std::size_t>(face.countU) +
                                      static_cast<std::size_t>(i)];
                if (cell >= 1.0f) continue;
                const float before = cell;
                cell = std::min(1.0f, cell + opacity);
                // Adds what the cell really took: at 0.75, an opacity of 0.5 fills it to 1 and
                // adds only 0.25, so the sum keeps matching the cells.
                m_paintSum += static_cast<double>(cell) - static_cast<double>(before);
                ++painted;
            }
        }
    }
    return painted;
}

}  // namespace Engine
