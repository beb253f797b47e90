/*
 * Adds up the paint and cells of the listed surfaces, or of those found on its own object and
 * below, and turns the quotient into a rounded percentage. Nothing is cached, so each call reads
 * the surfaces' current totals.
 */
#include "engine/paint/CoverageCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::CoverageCounter)

namespace Engine {

float CoverageCounter::Percentage() const {
    double painted = 0.0, cells = 0.0;
    auto count = [&](const PaintableSurface& surface) {
        painted += surface.PaintSum();
        cells += static_cast<double>(surface.CellCount());
    };
    if (m_Surfaces.empty()) {
        for (PaintableSurface* surface : GetSceneObject().GetComponentsInChildren<PaintableSurface>(true)) count(*surface);
    } else {
        for (const auto& surface : m_Surfaces)
            if (surface) count(*surface);
    }
    if (cells == 0.0) return m_Inverted ? 100.0f : 0.0f;
    double percent = std::clamp(painted / cells * 100.0, 0.0, 100.0);
    if (m_Inverted) percent = 100.0 - percent;
    // With 2 places the scale is 100: 33.3333 becomes 3333.33, rounds to 3333 and returns as
    // 33.33.
    const double scale = std::pow(10.0, std::clamp(m_DecimalPlaces, 0, 6));
    return static_cast<float>(std::round(percent * scale) / scale);
}

}  // namespace Engine
