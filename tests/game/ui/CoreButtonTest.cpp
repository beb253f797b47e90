// The interface's standard button: its click sound and vibration as the shipped interface scene
// plays them, each silenced by its own saved switch, and the vibration heard in its stead when
// the haptic settings ask for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEvent.h"
#include "engine/debug/DebugRegistry.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/HapticSettings.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/debug/HapticDebugOptions.h"
#include "game/ui/core/CoreButton.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Core::Settings::HapticSettings;
using Tarnel::Core::UI::CoreButton;

// Each row gets a fresh world and runs in one order: saved switches, the tester's switch, the
// scene, then the tap. Rows 5 to 7 repeat earlier switch settings with vibrations made audible,
// and only row 5 is heard, since that takes sound, haptics and the tester's switch together.
TEST(CoreButton, TheShippedClickObeysTheSoundAndHapticsSwitches) {
    struct Case {
        // The first two are the player's saved settings; the third is the tester's option, set
        // through the debug registry.
        bool soundOn, hapticsOn, hapticSounds;
        bool clickHeard, vibrated, vibrationHeard;
    };
    const std::vector<Case> cases{
        {true, true, false, true, true, false},   {false, true, false, false, true, false},
        {true, false, false, true, false, false}, {false, false, false, false, false, false},
        {true, true, true, true, true, true},     {false, true, true, false, true, false},
        {true, false, true, true, false, false},
    };
    Testing::TempFolder folder;
    // The override sits in a shared object and outlives a row's world, so it is set once for the
    // whole table and taken back after the loop.
    Engine::DataFolder::Get().SetOverride(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sound ") + (c.soundOn ? "on" : "off") + ", haptics " + (c.hapticsOn ? "on" : "off") +
                     (c.hapticSounds ? ", vibrations heard" : ""));
        Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        auto& settings = Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_Settings;
        settings.m_IsSoundOn = c.soundOn;
        settings.m_IsHapticOn = c.hapticsOn;
        HapticSettings* haptic = HapticSettings::Instance();
        ASSERT_NE(haptic, nullptr) << "the shipped haptic settings";
        EXPECT_FALSE(haptic->m_EditorSoundActive) << "as shipped";
        // The option is set by its text path, as in "Haptics/Haptic Sounds=true"; an empty answer
        // means the registry took it.
        Engine::DebugRegistry registry;  // a tester's switch
        Tarnel::Debug::HapticDebugOptions::Register(registry);
        EXPECT_EQ(registry.Set(std::string("Haptics/Haptic Sounds=") + (c.hapticSounds ? "true" : "false")), "");
        Testing::LoadScene(world, "UIScene");
        std::vector<std::string> heard;
        // Subscribing after the scene has loaded keeps the sounds of loading out of the list. A
        // sound without a clip is noted as "?", so it fails the comparison instead of going
        // unnoticed.
        world.Runtime().GetSoundEvents().Subscribe(
            [&](const Engine::SoundEvent& e) { heard.push_back(e.clip ? e.clip->Name() : "?"); });

        CoreButton* play = nullptr;
        for (CoreButton* button : world.World().FindAll<CoreButton>(true))
            if (button->GetSceneObject().Name() == "PlayButton") play = button;
        ASSERT_NE(play, nullptr) << "the tap-to-play screen's button";
        ASSERT_TRUE(play->m_ClickFeedback);
        // The screen shown, as at the tap to play.
        for (Engine::Transform* up = &play->GetTransform(); up; up = up->Parent()) up->Owner().SetActive(true);
        // One frame lets the newly activated objects start before the tap.
        world.Frames(1);
        // No frame passes between the tap and the checks, so click and vibration must come from
        // these two calls themselves.
        play->OnPointerDown({});
        play->OnPointerUp({});

        // The whole list is compared, so a second click would fail too. With the vibration heard
        // the list still holds only the click, which is why the vibration's sound is looked for
        // below as an audio source on an object named HapticSound.
        EXPECT_EQ(heard, c.clickHeard ? std::vector<std::string>{"Sound_Click"} : std::vector<std::string>{});
        // The cast relies on the test world running with the recording haptics.
        const auto& records = static_cast<Engine::RecordingHaptics&>(world.Runtime().GetHaptics()).Records();
        EXPECT_EQ(records.size(), c.vibrated ? 1u : 0u);
        const Engine::AudioSource* stand = nullptr;
        for (const Engine::AudioSource* source : world.World().FindAll<Engine::AudioSource>())
            if (source->GetSceneObject().Name() == "HapticSound") stand = source;
        EXPECT_EQ(stand != nullptr, c.vibrationHeard);
        if (stand) {
            EXPECT_TRUE(stand->IsPlaying());
            // 55 frames of 0.02 s make 1.1 s, just past the second the object is allowed to live.
            world.Frames(55);
            // Other audio sources must still be there, or the search below would pass simply
            // because it had nothing to look through.
            EXPECT_TRUE(world.World().FindAll<Engine::AudioSource>().size() > 0);
            bool gone = true;
            for (const Engine::AudioSource* source : world.World().FindAll<Engine::AudioSource>())
                gone = gone && source->GetSceneObject().Name() != "HapticSound";
            EXPECT_TRUE(gone) << "its object goes after a second";
        }
        // Switched off again so that the next row finds the value it expects at its start, even if
        // the settings object outlives this world.
        haptic->m_EditorSoundActive = false;
    }
    Engine::DataFolder::Get().SetOverride({});
}

// The style laid on at creation: which parts show, in which colour, and where the shadow lies.
TEST(CoreButton, TheStyleShowsThePartsOfItsType) {
    using Type = CoreButton::Type;
    struct Case {
        Type type;
        bool plate, outline, shadow;
    };
    const std::vector<Case> cases{
        {Type::Default, true, false, false},
        {Type::Outlined, true, true, false},
        {Type::Shadowed, true, false, true},
        {Type::Transparent, false, false, false},
    };
    const Engine::Color plateColor{0.2f, 0.6f, 0.3f, 1.0f};
    const Engine::Color outlineColor{0.1f, 0.1f, 0.4f, 1.0f};
    const Engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.4f};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
        Engine::SceneObject& object = world.Create("Button");
        // The button stays inactive while its parts and style are assigned, so that it first wakes
        // at the activation below with every field in place.
        object.SetActive(false);
        object.AddComponent<Engine::RectTransform>();
        // Makes a child of the button with its own rect and image; the world owns it, so the
        // returned reference holds as long as the row's world.
        const auto part = [&](const char* name) -> Engine::Image& {
            Engine::SceneObject& child = world.Create(name, &object.GetTransform());
            child.AddComponent<Engine::RectTransform>();
            return child.AddComponent<Engine::Image>();
        };
        Engine::Image& shadow = part("Shadow");
        Engine::Image& outline = part("Outline");
        Engine::Image& plate = part("Plate");
        auto& button = object.AddComponent<CoreButton>();
        button.m_Type = c.type;
        button.m_Inline = &plate;
        button.m_Outline = &outline;
        button.m_Shadow = &shadow;
        button.m_InlineColor = plateColor;
        button.m_OutlineColor = outlineColor;
        button.m_ShadowColor = shadowColor;
        button.m_ShadowDistance = {6.0f, -10.0f};
        object.SetActive(true);
        world.Frames(1);
        EXPECT_EQ(plate.GetSceneObject().ActiveSelf(), c.plate);
        EXPECT_EQ(outline.GetSceneObject().ActiveSelf(), c.outline);
        EXPECT_EQ(shadow.GetSceneObject().ActiveSelf(), c.shadow);
        // The colours and the shadow's place are checked for every type, so hidden parts must be
        // styled as well. The three colours differ, so a mix-up between parts would show.
        EXPECT_EQ(plate.m_Color, plateColor);
        EXPECT_EQ(outline.m_Color, outlineColor);
        EXPECT_EQ(shadow.m_Color, shadowColor);
        EXPECT_EQ(shadow.Rect()->AnchoredPosition(), glm::vec2(6.0f, -10.0f));
        button.PressState();
        EXPECT_EQ(plate.m_Color, plateColor) << "a state tints the style's colour, it does not replace it";
    }
}

}  // namespace
