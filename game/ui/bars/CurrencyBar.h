#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/bars/PlayerDataType.h"

namespace Tarnel::UI {

// The coin counter. Following a balance, it closes a share m_IncreaseSpeed of the gap every
// frame, so a burst of coins rolls up instead of jumping; it can also count from one amount to
// another at m_IncreaseSpeed progress a second.
class CurrencyBar : public Engine::Component {
public:
    Engine::Handle<Engine::TextLabel> m_CurrencyText;
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;
    PlayerDataType m_DataType = PlayerDataType::PersistentData;
    float m_IncreaseSpeed = 0.1f;
    bool m_AutoUpdate = true;
    bool m_PrettyValue = false;
    std::int64_t Currency = 0;  // the amount shown while following

    std::string CurrencyPrettyValue() const;
    // The followed balance (0 without player data).
    std::int64_t GetCurrency() const;
    void SetCurrencyText(std::int64_t _currency);
    // One step of following with the catch-up share _lerp (clamped to 0..1).
    void UpdateCurrency(float _lerp);
    // Counts the text from one amount to another (following waits meanwhile), then follows on
    // from the target.
    void UpdateCurrency(std::int64_t _currentCurrency, std::int64_t _targetCurrency);

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(CurrencyBar, (Engine::Component),
                         (m_CurrencyText, m_ShowFeedback, m_DataType, m_IncreaseSpeed, m_AutoUpdate, m_PrettyValue,
                          Currency),
                         (), ())

private:
    Engine::Routine DOUpdate(std::int64_t _currentCurrency, std::int64_t _targetCurrency);
    bool Follows() const { return m_DataType != PlayerDataType::Specific; }

    Engine::RoutineId m_counting = 0;
};

}  // namespace Tarnel::UI
