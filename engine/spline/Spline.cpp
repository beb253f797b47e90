#include "engine/spline/Spline.h"

#include "engine/object/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::Spline)

namespace Engine {

const SplineCurve& Spline::Curve() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const BuiltFrom& was = m_builtFrom;
    if (m_revision > 0 && was.points == m_Points && was.type == m_Type && was.closed == m_Closed &&
        was.samplesPerSegment == m_SamplesPerSegment && was.toWorld == toWorld)
        return m_curve;

    const std::string problem = SplineCurve::Problem(m_Points.size(), m_Type, m_Closed, m_SamplesPerSegment);
    if (!problem.empty() && problem != m_loggedProblem)
        Log::Get().Error("Spline on '" + ObjectName() + "': " + problem);
    m_loggedProblem = problem;
    m_curve = SplineCurve(m_Points, m_Type, m_Closed, m_SamplesPerSegment, toWorld);
    m_builtFrom = {m_Points, m_Type, m_Closed, m_SamplesPerSegment, toWorld};
    ++m_revision;
    return m_curve;
}

}  // namespace Engine
