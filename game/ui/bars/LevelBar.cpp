/*
 * Writes the current level number into the label on every enable; the show sequence is initialised
 * once at creation and reset on each disable, ready to play again.
 */
#include "game/ui/bars/LevelBar.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "game/ui/screens/LevelNumber.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::LevelBar)

namespace Tarnel::UI {

void LevelBar::OnCreated() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialise();
}

void LevelBar::OnEnabled() {
    if (Engine::TextLabel* text = m_LevelText.Get()) text->SetText(kPrefix + std::to_string(LevelNumber::Current()));
}

void LevelBar::OnDisabled() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

}  // namespace Tarnel::UI
