/*
 * Sweeps a cross-section along a spline and keeps the triangles in the local space of its own
 * object. Mesh() gathers the inputs, the spline's revision among them, and starts afresh when they
 * differ from the last build; Problem() then decides whether Build() runs. Build() asks the curve
 * for a frame per ring, places the section there in world space, moves it back to local space and
 * joins neighbouring rings with triangles.
 */
#include "engine/spline/SplineExtrusion.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/spline/ExtrusionProfile.h"

ENGINE_REGISTER_COMPONENT(Engine::SplineExtrusion)

namespace Engine {

Spline* SplineExtrusion::Source() const {
    if (Spline* spline = m_Spline.Get()) return spline;
    return GetSceneObject().GetComponent<Spline>();
}

std::string SplineExtrusion::Problem() const {
    if (!Source()) return "no spline: set m_Spline or put a Spline on the same object";
    if (m_RingSpacing <= 0.0f) return "m_RingSpacing must be above 0; it is " + std::to_string(m_RingSpacing);
    if (m_Shape == Shape::Road && m_Width <= 0.0f) return "m_Width must be above 0; it is " + std::to_string(m_Width);
    if (m_Shape == Shape::Cylinder && m_Radius <= 0.0f)
        return "m_Radius must be above 0; it is " + std::to_string(m_Radius);
    if (m_Shape == Shape::Cylinder && m_Sides < 3) return "m_Sides must be at least 3; it is " + std::to_string(m_Sides);
    return {};
}

const ExtrudedMesh& SplineExtrusion::Mesh() const {
    Spline* spline = Source();
    // Revision() brings the curve up to date first, so a moved control point shows up here as a
    // new number.
    const BuiltFrom now{spline,  spline ? spline->Revision() : 0, m_Shape,     m_Width,     m_Thickness,
                        m_Radius, m_Sides,                        m_Offset,    m_ClipStart, m_ClipEnd,
                        m_RingSpacing, GetTransform().LocalToWorld()};
    if (m_revision > 0 && now == m_builtFrom) return m_mesh;
    // Recorded before the checks, so settings that make no mesh are kept as an empty result and
    // not tried again until an input changes.
    m_builtFrom = now;
    ++m_revision;
    m_mesh = {};

    const std::string problem = Problem();
    if (!problem.empty() && problem != m_loggedProblem)
        Log::Get().Error("SplineExtrusion on '" + ObjectName() + "': " + problem);
    m_loggedProblem = problem;
    if (problem.empty()) Build(*spline, now.toWorld);
    return m_mesh;
}

void SplineExtrusion::Build(const Spline& spline, const glm::mat4& toWorld) const {
    const SplineCurve& curve = spline.Curve();
    const float from = std::clamp(m_ClipStart, 0.0f, 1.0f) * curve.Length();
    const float to = std::clamp(m_ClipEnd, 0.0f, 1.0f) * curve.Length();
    if (curve.Empty() || to <= from) return;

    const ExtrusionProfile profile = m_Shape == Shape::Road ? ExtrusionProfile::Road(m_Width, m_Thickness)
                                                            : ExtrusionProfile::Cylinder(m_Radius, m_Sides);
    const auto& section = profile.Vertices();
    // Rounded up, so m_RingSpacing is the widest gap: 10 units at spacing 3 give 5 rings, 2.5
    // apart.
    const int rings = std::max(2, static_cast<int>(std::ceil((to - from) / m_RingSpacing)) + 1);
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale; it
    // changes their length, hence the normalize below.
    const glm::mat3 normalToLocal = glm::transpose(glm::inverse(glm::mat3(toLocal)));

    m_mesh.positions.reserve(section.size() * static_cast<std::size_t>(rings));
    m_mesh.normals.reserve(m_mesh.positions.capacity());
    m_mesh.uvs.reserve(m_mesh.positions.capacity());
    for (int r = 0; r < rings; ++r) {
        // The last ring lands on `to` exactly rather than one spacing past it.
        const float distance = from + (to - from) * static_cast<float>(r) / static_cast<float>(rings - 1);
        const SplinePoint place = curve.EvaluateAtDistance(distance);
        for (const ExtrusionProfile::Vertex& vertex : section) {
            const glm::vec2 at = vertex.position + m_Offset;
            const glm::vec3 world = place.position + place.right * at.x + place.up * at.y;
            const glm::vec3 normal = place.right * vertex.normal.x + place.up * vertex.normal.y;
            m_mesh.positions.push_back(glm::vec3(toLocal * glm::vec4(world, 1.0f)));
            m_mesh.normals.push_back(glm::normalize(normalToLocal * normal));
            // v takes the running distance, not place.distance, which a closed spline wraps to 0
            // at its full length; the last ring's v would then jump back to the start.
            m_mesh.uvs.push_back({vertex.u, distance});
        }
    }
    const auto stride = static_cast<std::uint32_t>(section.size());
    for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rings); ++r) {
        for (const auto& [a, b] : profile.Edges()) {
            const std::uint32_t a0 = r * stride + a, b0 = r * stride + b, a1 = a0 + stride, b1 = b0 + stride;
            // With 2 vertices a ring, ring 1 and edge (0, 1) give triangles 2 4 3 and 3 4 5. This
            // order makes their cross product point to the outward side.
            m_mesh.indices.insert(m_mesh.indices.end(), {a0, a1, b0, b0, a1, b1});
        }
    }
}

}  // namespace Engine
