// The local ad network's advertisement in a real window: drawn over the frame while a rewarded
// video plays, and its X button, clicked with the mouse, ends the video early as a skip.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/sdk/LocalAdNetwork.h"
#include "engine/ui/PointerInput.h"
#include "engine/window/WindowFrontEnd.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

void Click(int x, int y, Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.clicks = 1;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

TEST(LocalAdPanel, ARewardedVideoCoversTheWindowAndItsCloseButtonSkipsIt) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    Testing::DriverAllocations driver;
    Testing::TestWorld world;
    Engine::AdSettings settings;
    settings.latencySeconds = 0.0f;
    settings.showSeconds = 30.0f;
    world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 1), "key");
    auto& network = *world.Runtime().GetSdk().GetLocalAds();
    std::optional<Engine::AdNetwork::RewardedResult> result;
    network.SetRewardedResultCallback([&](Engine::AdNetwork::RewardedResult r) { result = r; });
    world.Create("Pointer").AddComponent<Engine::PointerInput>();

    Engine::FrontEndOptions options;
    options.audio = false;
    options.window.visible = false;
    options.window.vsync = false;
    Engine::WindowFrontEnd front(world.Runtime(), options);
    ASSERT_EQ(front.FrameSize(), glm::ivec2(540, 960));
    network.Initialize("key");
    for (int i = 0; i < 3; ++i) front.Frame();
    const Engine::Color before = front.ReadFrame().At(70, 420);
    ASSERT_TRUE(network.IsRewardedReady());
    network.ShowRewarded();
    for (int i = 0; i < 3; ++i) front.Frame();
    ASSERT_TRUE(network.Showing());
    const Engine::Color card = front.ReadFrame().At(70, 420);
    EXPECT_GT(card.r, 0.85f) << "the advertisement's orange card covers the middle of the frame";
    EXPECT_LT(card.b, 0.25f);
    EXPECT_NE(card.g, before.g);

    // The X sits in the top right corner, 40 units in at 1080x1920: 20 pixels here, 65 wide.
    Click(487, 52, SDL_MOUSEBUTTONDOWN);
    front.Frame();
    Click(487, 52, SDL_MOUSEBUTTONUP);
    for (int i = 0; i < 3; ++i) front.Frame();
    EXPECT_FALSE(network.Showing());
    EXPECT_EQ(result, Engine::AdNetwork::RewardedResult::Skipped);
}

}  // namespace
