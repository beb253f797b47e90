/*
 * Offers "Level" upgrades for a rewarded ad: the popup manager's number goes on the label when the
 * popup is enabled, 3 giving "+3", and is read again in Grant, which passes it to the upgrade
 * manager and closes the popup.
 */
#include "game/ui/popups/LevelPopupScript.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/core/RewardedAd.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::LevelPopupScript)

namespace Tarnel::UI {

void LevelPopupScript::OnEnabled() {
    if (Engine::TextLabel* text = m_LevelText.Get()) text->SetText("+" + std::to_string(PopupIntegerData()));
    BasePopupScript::OnEnabled();
}

void LevelPopupScript::Keep() {
    Engine::Handle<LevelPopupScript> self(this);
    Core::UI::RewardedAd::Request("level_popup", std::nullopt, [self] {
        if (self) self->Grant();
    });
}

void LevelPopupScript::Grant() {
    if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
        upgrades->IncrementValue("Level", true, PopupIntegerData());
    Hide();
}

}  // namespace Tarnel::UI
