/*
 * Opens and closes an offer popup. Enabling plays the show sequence, wires the two buttons and
 * keeps the decline button hidden until a delayed call reveals it. The default decline goes
 * straight to Hide, which plays the hide sequence and tells the popup manager to close; taking the
 * offer is left to derived classes.
 */
#include "game/ui/popups/BasePopupScript.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/flow/popup/PopupManager.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::BasePopupScript)

namespace Tarnel::UI {

std::int32_t BasePopupScript::PopupIntegerData() {
    const auto* popups = Managers::PopupManager::Instance();
    return popups ? popups->GetPopupIntegerData() : Managers::PopupManager::kNoPopupData;
}

void BasePopupScript::Show() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) {
        feedback->Initialise();
        feedback->Play();
    }
}

void BasePopupScript::OnEnabled() {
    Show();
    if (Engine::SceneObject* next = m_BtnNext.Get()) {
        next->SetActive(false);
        Core::UI::ListenToClicks(m_subscriptions, next->GetComponent<Engine::Button>(), [this] { DontKeep(); });
    }
    Core::UI::ListenToClicks(m_subscriptions, m_BtnKeep.Get(), [this] { Keep(); });
    const std::uint32_t opening = ++m_openings;
    Engine::Handle<BasePopupScript> self(this);
    Core::Utilities::DelayedCall(m_BtnNextDelayShow, [self, opening] {
        // Closing and reopening within the delay leaves two calls pending: the first carries
        // opening 1, finds the counter at 2 and returns, so the button waits out the full delay of
        // the second opening.
        if (!self || self->m_openings != opening || !self->GetSceneObject().ActiveInHierarchy()) return;
        if (Engine::SceneObject* next = self->m_BtnNext.Get()) next->SetActive(true);
    });
}

void BasePopupScript::OnDisabled() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

void BasePopupScript::Hide() {
    if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Play();
    if (Engine::SceneObject* next = m_BtnNext.Get()) next->SetActive(false);
    // The manager stays "shown" otherwise, and its next show would play nothing.
    if (auto* popups = Managers::PopupManager::Instance()) popups->Hide();
}

}  // namespace Tarnel::UI
