/*
 * Offers the popup's keep button until Tapped records its object, after which the popup is left to
 * the bot's ordinary button choice.
 */
#include "app/autoplay/OfferChoice.h"

#include "game/ui/core/RewardedAd.h"

namespace MudRunner::Autoplay {

std::optional<ScreenButtons::Button> OfferChoice::Take(ScreenButtons& screen) {
    auto keep = screen.Showing(kKeepButton);
    if (!keep) {
        m_tried = nullptr;  // the popup closed: the next one is a new offer
        return std::nullopt;
    }
    // An empty answer lets ChooseButton go on to NoThanksButton, the first of kNames.
    if (keep->object == m_tried || !Tarnel::Core::UI::RewardedAd::Ready() || !screen.OnTop(*keep))
        return std::nullopt;
    return keep;
}

void OfferChoice::Tapped(const std::string& name, const Engine::SceneObject* object) {
    if (name == kKeepButton) m_tried = object;
}

}  // namespace MudRunner::Autoplay
