#pragma once

#include <optional>
#include <string>

#include "app/autoplay/ScreenButtons.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace MudRunner::Autoplay {

// How the bot answers an offer popup: it takes the offer ("KeepButton") when a rewarded ad is
// ready, once per opening; when none is ready, or the ad did not pay, it declines instead.
class OfferChoice {
public:
    static constexpr const char* kKeepButton = "KeepButton";

    // The keep button to tap now, if the bot takes the offer showing.
    std::optional<ScreenButtons::Button> Take(ScreenButtons& screen);
    void Tapped(const std::string& name, const Engine::SceneObject* object);

private:
    const Engine::SceneObject* m_tried = nullptr;  // the keep button tapped while its popup stays open
};

}  // namespace MudRunner::Autoplay
