#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "engine/spline/Spline.h"
#include "support/TestWorld.h"

namespace SplineShapes {

constexpr float kPi = std::numbers::pi_v<float>;

// A circle of `radius` about the origin on the ground, from +X towards +Z, as four Bezier
// arcs with the usual handle length (off a true circle by under 0.03 % of the radius).
inline std::vector<glm::vec3> BezierCircle(float radius) {
    const float handle = 0.5522847498f * radius;
    std::vector<glm::vec3> points;
    for (int k = 0; k < 4; ++k) {
        const float angle = static_cast<float>(k) * kPi / 2.0f;
        const glm::vec3 anchor(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        const glm::vec3 tangent(-std::sin(angle), 0.0f, std::cos(angle));
        if (k > 0) points.push_back(anchor - tangent * handle);
        points.push_back(anchor);
        points.push_back(anchor + tangent * handle);
    }
    points.push_back(points.front() - glm::vec3(0, 0, 1) * handle);
    return points;
}

inline std::vector<glm::vec3> CatmullRomCircle(float radius, int count) {
    std::vector<glm::vec3> points;
    for (int k = 0; k < count; ++k) {
        const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(count);
        points.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    return points;
}

inline Engine::Spline& MakeSpline(Testing::TestWorld& world, const std::string& name, std::vector<glm::vec3> points,
                                  Engine::SplineType type = Engine::SplineType::CatmullRom, bool closed = false) {
    auto& spline = world.Create(name).AddComponent<Engine::Spline>();
    spline.m_Points = std::move(points);
    spline.m_Type = type;
    spline.m_Closed = closed;
    return spline;
}

}  // namespace SplineShapes
