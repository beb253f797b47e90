#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/object/Component.h"

namespace Engine {

// How a canvas on the same object scales with the screen: a fixed factor, or a factor that
// keeps a reference resolution filling the screen, matching its width, its height or a blend.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
    BOOST_DESCRIBE_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1.0f;  // ConstantPixelSize
    glm::vec2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;  // 0 = match the width, 1 = match the height

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(glm::vec2 screenSize) const;

    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (m_UiScaleMode, m_ScaleFactor, m_ReferenceResolution,
                                                     m_ScreenMatchMode, m_MatchWidthOrHeight), (), ())

private:
    float Work(glm::vec2 screenSize) const;

    // Every canvas pass asks; the logarithms are worked out again only when something changed.
    struct Asked {
        glm::vec2 screen;
        ScaleMode mode;
        float factor;
        glm::vec2 reference;
        ScreenMatchMode match;
        float blend;
        bool operator==(const Asked&) const = default;
    };
    mutable std::optional<Asked> m_asked;
    mutable float m_answer = 1.0f;
};

}  // namespace Engine
