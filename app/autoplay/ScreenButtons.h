#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace MudRunner::Autoplay {

// The screens' primary buttons, as a player finds them: the one showing now and where its
// centre is on the screen. Reads the laid-out rectangles and changes nothing but the layout.
//
// One look serves one decision of the bot: the canvases' shown branches are walked once when it
// is made, and every question asked of it (the shop's next step, an offer's keep button, the
// screen's button, the cheapest upgrade) picks from that walk, as the world does not change
// while the bot decides.
class ScreenButtons {
public:
    // In the order the bot prefers them: "NoThanksButton" (declines an offer popup), "PlayButton" (tap to play, wait for the player), "NextButton" (level completed),
    // "RestartButton" (level failed).
    static constexpr std::string_view kNames[] = {"NoThanksButton", "PlayButton", "NextButton", "RestartButton"};
    // The level-end panel's meter: claim the multiplied reward for an ad, or collect the plain one.
    static constexpr const char* kClaim = "ClaimButton";
    static constexpr const char* kCollect = "CollectButton";

    struct Button {
        std::string name;
        Engine::Rect rect;  // screen pixels, origin bottom-left
        const Engine::SceneObject* object = nullptr;
    };

    explicit ScreenButtons(const Engine::World& world);

    // The first of these buttons, in that order, that is active in hierarchy on a canvas and has a
    // rectangle on the screen.
    std::optional<Button> Showing() const;
    // The same for the buttons of one name.
    std::optional<Button> Showing(std::string_view name) const;
    // Whether a finger on the button's centre would reach it, and not something drawn over it (a
    // screen still fading out), as the pointer routing would find it. The first question lays the
    // canvases out, as the routing does; the later ones find them laid out already.
    bool OnTop(const Button& button);

private:
    template <class Named>
    std::vector<Button> AllShowing(const Named& named) const;
    std::optional<Button> FirstMade(const std::vector<Button>& found, std::string_view name) const;

    const Engine::World& m_world;
    // The objects active in hierarchy under the root canvases, canvas by canvas, parents first.
    std::vector<const Engine::SceneObject*> m_shown;
    bool m_laidOut = false;
};

}  // namespace MudRunner::Autoplay
