#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace Engine {
class World;
}

namespace MudRunner::Autoplay {

// The screens' primary buttons, as a player finds them: the one showing now and where its
// centre is on the screen. Reads the laid-out rectangles and changes nothing.
class ScreenButtons {
public:
    // "PlayButton" (tap to play, wait for the player), "NextButton" (level completed),
    // "RestartButton" (level failed).
    static constexpr const char* kNames[] = {"PlayButton", "NextButton", "RestartButton"};

    struct Button {
        std::string name;
        glm::vec2 centre{0.0f};  // screen pixels, origin bottom-left
    };

    // The first of these buttons that is active in hierarchy and has a rectangle on the screen.
    static std::optional<Button> Showing(const Engine::World& world);
};

}  // namespace MudRunner::Autoplay
