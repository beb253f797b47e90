#include "game/ui/bars/CurrencyBar.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::CurrencyBar)

namespace Tarnel::UI {

std::string CurrencyBar::CurrencyPrettyValue() const { return Core::Utilities::GetPrettyValue(Currency); }

std::int64_t CurrencyBar::GetCurrency() const {
    const auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData) return 0;
    const auto& data = playerData->m_Data;
    return m_DataType == PlayerDataType::TempData ? data.m_InGameCurrencies.m_Coin.m_Value
                                                  : data.m_Currencies.m_Coin.m_Value;
}

void CurrencyBar::SetCurrencyText(std::int64_t _currency) {
    Engine::TextLabel* text = m_CurrencyText.Get();
    if (!text) return;
    // Plain display is a 32-bit amount, as the counter always showed it.
    text->SetText(m_PrettyValue ? Core::Utilities::GetPrettyValue(_currency)
                                : std::to_string(static_cast<std::int32_t>(_currency)));
}

void CurrencyBar::UpdateCurrency(float _lerp) {
    const float share = std::clamp(_lerp, 0.0f, 1.0f);
    if (m_DataType == PlayerDataType::TempData && GetCurrency() < Currency) {
        // The level's coins only drop when the next level starts them again at 0: counting down
        // to it would read as losing coins.
        Currency = GetCurrency();
        SetCurrencyText(Currency);
        return;
    }
    const auto balance = static_cast<float>(GetCurrency());
    const auto shown = static_cast<float>(Currency);
    // Towards a higher balance the gap counts one more, so the last steps still reach it.
    const float gap = shown > balance ? balance - shown : balance + 1.0f - shown;
    Currency = static_cast<std::int64_t>(shown + gap * share);
    SetCurrencyText(Currency);
}

void CurrencyBar::UpdateCurrency(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
    if (m_counting) StopRoutine(m_counting);
    m_counting = StartRoutine(DOUpdate(_currentCurrency, _targetCurrency));
}

Engine::Routine CurrencyBar::DOUpdate(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
    const auto from = static_cast<float>(_currentCurrency);
    const auto to = static_cast<float>(_targetCurrency);
    float t = 0.0f;
    while (t < 1.1f) {
        SetCurrencyText(static_cast<std::int64_t>(from + (to - from) * std::clamp(t, 0.0f, 1.0f)));
        t += GetWorld().GetTime().Delta() * m_IncreaseSpeed;
        co_await Engine::NextFrame{};
    }
    SetCurrencyText(_targetCurrency);
    // Following picks up from the counted amount instead of rolling it again.
    Currency = _targetCurrency;
    m_counting = 0;
}

void CurrencyBar::OnEnabled() {
    if (!Follows() || m_AutoUpdate) return;
    Currency = GetCurrency();
    SetCurrencyText(Currency);
}

void CurrencyBar::OnFrame() {
    // A count in progress owns the text until it ends.
    if (m_counting) return;
    if (m_AutoUpdate && Follows() && Data::Local::PlayerData::Instance()) UpdateCurrency(m_IncreaseSpeed);
}

void CurrencyBar::OnDisabled() {
    m_counting = 0;  // the object's routines stop with it
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

}  // namespace Tarnel::UI
