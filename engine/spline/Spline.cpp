/*
 * Turns a component's control points and placement into a world-space curve, built on demand.
 * Curve() compares the present inputs with a copy of those it last built from and rebuilds on a
 * difference, so even a const query may write the cached state. Connections take no part in the
 * curve; they are checked apart from it, at the start.
 */
#include "engine/spline/Spline.h"

#include "engine/object/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::Spline)

namespace Engine {

std::vector<std::string> Spline::ConnectionProblems() const {
    std::vector<std::string> problems;
    // A negated range test, so that NaN, which fails both comparisons, counts as outside too.
    const auto outside = [](double percent) { return !(percent >= 0.0 && percent <= 1.0); };
    for (std::size_t i = 0; i < m_Connections.size(); ++i) {
        const SplineConnection& way = m_Connections[i];
        const std::string at = "m_Connections[" + std::to_string(i) + "]";
        if (!way.m_Spline) problems.push_back(at + " leads to no spline");
        if (outside(way.m_Leave))
            problems.push_back(at + ".m_Leave is " + std::to_string(way.m_Leave) + "; it must be within 0..1");
        if (outside(way.m_Join))
            problems.push_back(at + ".m_Join is " + std::to_string(way.m_Join) + "; it must be within 0..1");
    }
    return problems;
}

void Spline::OnStart() {
    for (const std::string& problem : ConnectionProblems())
        Log::Get().Warning("Spline on '" + ObjectName() + "': " + problem);
}

const SplineCurve& Spline::Curve() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const BuiltFrom& was = m_builtFrom;
    // Revision 0 means nothing was built yet, so the first query builds even if the fields equal
    // the initial m_builtFrom.
    if (m_revision > 0 && was.points == m_Points && was.type == m_Type && was.closed == m_Closed &&
        was.samplesPerSegment == m_SamplesPerSegment && was.toWorld == toWorld)
        return m_curve;

    const std::string problem = SplineCurve::Problem(m_Points.size(), m_Type, m_Closed, m_SamplesPerSegment);
    if (!problem.empty() && problem != m_loggedProblem)
        Log::Get().Error("Spline on '" + ObjectName() + "': " + problem);
    // Stored even when empty, so a problem that went away and comes back is logged again.
    m_loggedProblem = problem;
    m_curve = SplineCurve(m_Points, m_Type, m_Closed, m_SamplesPerSegment, toWorld);
    m_builtFrom = {m_Points, m_Type, m_Closed, m_SamplesPerSegment, toWorld};
    ++m_revision;
    return m_curve;
}

}  // namespace Engine
