#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"
#include "engine/object/Component.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum, shown by stretching a fill rectangle from one side
// of the slider: loading bars, progress bars, meters.
class Slider : public Component {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    Handle<RectTransform> m_FillRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;

    // The value clamped to [min, max] (and rounded with whole numbers), whatever the field holds.
    float Value() const { return Clamped(m_Value); }
    // Sets the clamped value; tells the listeners when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a share of the range, 0..1; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    void SetRange(float min, float max);

    Notification<float>& OnValueChanged() { return m_onValueChanged; }

    void OnEnabled() override { UpdateFill(); }

    BOOST_DESCRIBE_CLASS(Slider, (Component), (m_FillRect, m_Direction, m_MinValue, m_MaxValue, m_WholeNumbers,
                                               m_Value), (), ())

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void Store(float previous, float value, bool notify);
    void UpdateFill();

    Notification<float> m_onValueChanged;
};

}  // namespace Engine
