/*
 * Opens and closes a tab by switching its container and playing the matching feedback. Whether a
 * tab is active is read back from the container, so no separate flag can drift from it.
 */
#include "game/ui/shop/ShopTab.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopTab)

namespace Tarnel::UI {

void ShopTab::Show() {
    if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
    if (Engine::FeedbackSequence* feedback = m_BtnShowFeedback.Get()) feedback->Play();
}

void ShopTab::Hide() {
    if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(false);
    // Asked for even when the tab was already hidden, as happens when ShopTabList::Reopen hides
    // the whole list.
    if (Engine::FeedbackSequence* feedback = m_BtnHideFeedback.Get()) feedback->Play();
}

bool ShopTab::m_IsActive() const {
    const Engine::SceneObject* container = m_Container.Get();
    return container && container->ActiveSelf();
}

}  // namespace Tarnel::UI
