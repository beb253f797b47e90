/*
 * Builds the advertisement's interface once, as a tree of objects under one root, and afterwards
 * just switches parts of it on and off and rewrites two texts. The network holds the state of the
 * ad, and OnFrame polls it through a stored pointer. Control goes back the other way through the
 * close button, which asks the network to end the ad. Create fills the pointer and the handles
 * before it awakens the root, because OnFrame uses the pointer unchecked.
 */
#include "engine/adpanel/LocalAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Engine::LocalAdPanel)

namespace Engine {

namespace {

// The interface layer, which the interface camera draws.
constexpr int kAdPanelLayer = 5;

// The brace lists below fill these fields by position, so their order is part of every placement
// in Create.
struct AdRect {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 position;
    glm::vec2 size;
};

// Sets the layer on the part itself, as Create does for the root, and returns the object so that
// the caller can hang a fill, a text or further parts on it.
SceneObject& AdPart(World& world, const std::string& name, SceneObject& parent, const AdRect& place) {
    SceneObject& object = world.CreateObject(name, &parent.GetTransform());
    object.SetLayer(kAdPanelLayer);
    auto& rect = object.AddComponent<RectTransform>();
    rect.m_AnchorMin = place.anchorMin;
    rect.m_AnchorMax = place.anchorMax;
    rect.m_Pivot = place.pivot;
    rect.m_AnchoredPosition = place.position;
    rect.m_SizeDelta = place.size;
    return object;
}

Image& AdFill(SceneObject& object, Color color, bool takesTaps = true) {
    auto& image = object.AddComponent<Image>();
    image.m_Color = color;
    image.m_RaycastTarget = takesTaps;
    return image;
}

// The text sits on a child object of its own and is no tap target, so the "X" that covers the
// close button leaves the tap to the button's fill.
TextLabel& AdText(World& world, SceneObject& parent, const std::string& text, float size, const AdRect& place,
                  Color color = Color::White()) {
    auto& label = AdPart(world, "Text", parent, place).AddComponent<TextLabel>();
    label.m_Text = text;
    label.m_FontSize = size;
    label.m_Alignment = TextLabel::Alignment::Center;
    label.m_Color = color;
    label.m_RaycastTarget = false;
    return label;
}

const AdRect kStretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// The position counts from the parent's centre with y upward: the card at (0, 120) sits 120 units
// above the middle of the full-screen part.
AdRect Centered(glm::vec2 position, glm::vec2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

}  // namespace

LocalAdPanel& LocalAdPanel::Create(World& world, LocalAdNetwork& network) {
    // Created dormant and awakened at the end of Create, when the tree is complete and the panel
    // has its network.
    SceneObject& root = world.CreateDormant("Advertisement");
    root.SetLayer(kAdPanelLayer);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().m_SortingOrder = kSortingOrder;
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.m_UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.m_ReferenceResolution = {1080.0f, 1920.0f};
    auto& panel = root.AddComponent<LocalAdPanel>();
    panel.m_network = &network;

    SceneObject& full = AdPart(world, "Full Screen Ad", root, kStretch);
    AdFill(full, Color(0.07f, 0.09f, 0.16f, 0.97f));
    AdText(world, full, "ADVERTISEMENT", 44.0f,
           {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {0.0f, 80.0f}},
           Color(0.7f, 0.75f, 0.85f, 1.0f));
    SceneObject& card = AdPart(world, "Card", full, Centered({0.0f, 120.0f}, {860.0f, 860.0f}));
    AdFill(card, Color(0.96f, 0.56f, 0.12f, 1.0f), false);
    SceneObject& stripe = AdPart(world, "Stripe", card, Centered({0.0f, -140.0f}, {860.0f, 170.0f}));
    AdFill(stripe, Color(0.35f, 0.2f, 0.08f, 1.0f), false);
    AdText(world, card, "MUD RALLY", 120.0f, Centered({0.0f, 190.0f}, {820.0f, 160.0f}));
    AdText(world, card, "Race the swamp!", 64.0f, Centered({0.0f, 40.0f}, {820.0f, 100.0f}));
    AdText(world, stripe, "FREE TO PLAY", 72.0f, kStretch, Color(1.0f, 0.86f, 0.3f, 1.0f));
    // Both labels start empty; OnFrame writes them while an ad is showing.
    panel.m_kind = &AdText(world, full, "", 52.0f, Centered({0.0f, -420.0f}, {1000.0f, 80.0f}));
    panel.m_countdown = &AdText(world, full, "", 64.0f, Centered({0.0f, -540.0f}, {1000.0f, 100.0f}),
                                Color(1.0f, 0.86f, 0.3f, 1.0f));
    SceneObject& close = AdPart(
        world, "Close", full, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {130.0f, 130.0f}});
    AdFill(close, Color(0.85f, 0.87f, 0.9f, 1.0f));
    AdText(world, close, "X", 80.0f, kStretch, Color(0.1f, 0.1f, 0.15f, 1.0f));
    auto& closeButton = close.AddComponent<Button>();
    // The click tells the network alone. The panel hides the ad in a later OnFrame, once Showing()
    // comes back empty.
    panel.m_subscriptions.Listen(
        closeButton.OnClick(), [&network] { network.CloseAd(); }, closeButton);
    panel.m_fullScreen = &full;
    full.SetActive(false);

    // A real banner's tap would open a store; this one lets the taps through to the game.
    SceneObject& banner = AdPart(world, "Banner Ad", root,
                                 {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 150.0f}});
    AdFill(banner, Color(0.12f, 0.5f, 0.28f, 1.0f), false);
    AdText(world, banner, "AD  MUD RALLY - race the swamp, free", 48.0f, kStretch);
    panel.m_banner = &banner;
    banner.SetActive(false);

    world.Awaken(root);
    return panel;
}

void LocalAdPanel::OnFrame() {
    const auto showing = m_network->Showing();
    if (m_fullScreen) m_fullScreen->SetActive(showing.has_value());
    // The banner gives way while a full-screen ad is showing and comes back after it if the
    // network still wants it.
    if (m_banner) m_banner->SetActive(m_network->BannerShown() && !showing);
    if (!showing) return;
    const bool rewarded = showing->kind == LocalAdNetwork::Kind::Rewarded;
    // Rounds up, so 4.2 seconds left reads as 5 and the text reaches 0 when the time has run out;
    // a negative rest counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(showing->secondsLeft, 0.0f)));
    if (m_kind)
        m_kind->SetText(rewarded ? "REWARDED VIDEO - watch it to the end" : "INTERSTITIAL");
    if (m_countdown)
        m_countdown->SetText((rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s");
}

}  // namespace Engine
