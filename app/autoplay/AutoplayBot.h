#pragma once

#include <glm/vec2.hpp>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "app/autoplay/FinishPress.h"
#include "app/autoplay/ScreenButtons.h"
#include "app/autoplay/OfferChoice.h"
#include "app/autoplay/ShopVisit.h"
#include "app/autoplay/SteeringGoal.h"
#include "engine/ui/Rect.h"
#include "engine/input/InputSource.h"

namespace Engine {
class Input;
class SceneObject;
class World;
}  // namespace Engine

namespace MudRunner::Autoplay {

// Plays the game as a person would, with one finger and nothing else: it taps the screens'
// buttons (tap to play, next level, restart; between levels first the cheapest upgrade it can
// pay, a few at most) and, while the runner moves, drags sideways toward
// where SteeringGoal says a player would go. It reads the scene to decide and only ever sends
// finger events, as an input source beside the window's: what it does reaches the game the way a
// touch does, through the steering and the user interface's pointer routing. In the boss fight
// it presses and holds (tap variant), letting go now and then and pressing again inside the
// shooting window, or holds and swipes from side to side (swipe variant). On the level-end meter
// it claims the multiplied reward when a rewarded ad is ready and a coin drawn from the run's seed
// says so, and otherwise (or when the ad gave nothing) collects the plain reward.
// Offer popups it takes when a rewarded ad is ready and declines otherwise; the shop it ignores
// unless told to visit it.
class AutoplayBot final : public Engine::InputSource {
public:
    // Its own finger, so that a mouse held in a window stays finger 0.
    static constexpr int kFinger = 10;

    // With visitShop it looks round the shop at the first tap-to-play screen that offers it.
    AutoplayBot(const Engine::World& world, const Engine::Input& input, std::uint64_t seed = 0, bool visitShop = false)
        : m_world(world), m_input(input), m_shop(visitShop), m_choices(seed) {}

    void Collect(double realTime, std::vector<Engine::InputEvent>& out) override;

private:
    void Steer(const SteeringGoal::Aim& aim, double realTime, std::vector<Engine::InputEvent>& out);
    void Tap(double realTime, std::vector<Engine::InputEvent>& out);
    void Lift(std::vector<Engine::InputEvent>& out);
    void Fight(FinishPress::Variant variant, double realTime, std::vector<Engine::InputEvent>& out);
    // The button to tap next: the meter's choice while the meter shows, else the screen's button.
    std::optional<ScreenButtons::Button> ChooseButton(const ScreenButtons& screen);

    const Engine::World& m_world;
    const Engine::Input& m_input;
    SteeringGoal m_goal;
    FinishPress m_finish;
    ShopVisit m_shop;
    OfferChoice m_offers;
    // The boss fight: since when the finger is down, or since when it was lifted.
    double m_fightPhaseSince = -1.0;

    bool m_touching = false;
    glm::vec2 m_position{0.0f};
    // Steering: when the runner came to rest on its target with the finger still down.
    std::optional<double> m_settledSince;
    // Tapping: the button pressed and the frames left before lifting; the button in view and
    // since when, so a tap waits for a screen to settle; the last tap, so it is not repeated
    // while its screen goes away (cleared once that button is gone). Buttons are told apart by
    // their objects: two screens' buttons may share a name.
    std::string m_pressing;
    const Engine::SceneObject* m_pressingObject = nullptr;
    int m_holdFrames = 0;
    const Engine::SceneObject* m_seen = nullptr;
    Engine::Rect m_seenRect;
    double m_seenSince = 0.0;
    const Engine::SceneObject* m_lastTapped = nullptr;
    double m_lastTapTime = 0.0;
    // Upgrades bought on the screen showing now, and whether the button in hand is one.
    int m_upgradeTaps = 0;
    bool m_pressingUpgrade = false;
    // The meter: the bot's own draws (apart from the game's random numbers, so a choice does not
    // change the run), this meter's choice, and whether its claim was tapped already.
    std::mt19937_64 m_choices;
    std::optional<bool> m_claimChosen;
    double m_claimWait = 0.0;
    bool m_claimTapped = false;
};

}  // namespace MudRunner::Autoplay
