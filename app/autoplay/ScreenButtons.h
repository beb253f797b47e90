#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Rect.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace MudRunner::Autoplay {

// The screens' primary buttons, as a player finds them: the one showing now and where its
// centre is on the screen. Reads the laid-out rectangles and changes nothing.
class ScreenButtons {
public:
    // In the order the bot prefers them: "NoThanksButton" (declines an offer popup), "PlayButton" (tap to play, wait for the player), "NextButton" (level completed),
    // "RestartButton" (level failed).
    static constexpr const char* kNames[] = {"NoThanksButton", "PlayButton", "NextButton", "RestartButton"};
    // The level-end panel's meter: claim the multiplied reward for an ad, or collect the plain one.
    static constexpr const char* kClaim = "ClaimButton";
    static constexpr const char* kCollect = "CollectButton";

    struct Button {
        std::string name;
        Engine::Rect rect;  // screen pixels, origin bottom-left
        const Engine::SceneObject* object = nullptr;
    };

    // The first of these buttons, in that order, that is active in hierarchy on a canvas and has a
    // rectangle on the screen.
    static std::optional<Button> Showing(const Engine::World& world);
    // The same for the buttons of one name.
    static std::optional<Button> Showing(const Engine::World& world, std::string_view name);
    // Whether a finger on the button's centre would reach it, and not something drawn over it (a
    // screen still fading out), as the pointer routing would find it.
    static bool OnTop(const Engine::World& world, const Button& button);
};

}  // namespace MudRunner::Autoplay
