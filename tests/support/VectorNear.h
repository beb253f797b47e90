#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/epsilon.hpp>

namespace Testing {

// Whether two points agree on every axis within tolerance, naming both when they do not.
inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace Testing
