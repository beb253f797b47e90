#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/feedback/SetActiveFeedback.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/bars/SettingsBar.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::UI::SettingsBar;

class SettingsBarTest : public ::testing::Test {
protected:
    SettingsBarTest() {
        Engine::DataFolder::Get().SetOverride(folder.Path());
        world.Runtime().GetSdk().SetEventSink(reports);
        playerData = PlayerData::Instance();
        playerData->m_Data = {};
        Settings().m_Remote = true;  // most cases: the remote defaults were taken long ago
    }
    ~SettingsBarTest() override { Engine::DataFolder::Get().SetOverride({}); }

    Tarnel::Data::Local::SettingsData& Settings() { return playerData->m_Data.m_Settings; }
    Tarnel::Data::Remote::Parameters& Remote() {
        return Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters;
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> types;
        for (const auto& event : reports->Events())
            if (event.value("event", "") == "custom") types.push_back(event.value("type", ""));
        return types;
    }
    // A drawer as the interface lays one out: its show and hide sequences switch the drawer, and
    // each switch has an icon saying it is off.
    SettingsBar& Build() {
        Engine::SceneObject& object = world.Create("SettingsBar");
        drawer = &world.Create("Drawer", &object.GetTransform());
        drawer->SetActive(false);
        soundOff = &world.Create("SoundOff", &drawer->GetTransform());
        hapticOff = &world.Create("HapticOff", &drawer->GetTransform());
        auto& show = world.Create("Show", &object.GetTransform()).AddComponent<Engine::FeedbackSequence>();
        show.AddFeedback<Engine::SetActiveFeedback>().m_Target = drawer;
        auto& hide = world.Create("Hide", &object.GetTransform()).AddComponent<Engine::FeedbackSequence>();
        auto& off = hide.AddFeedback<Engine::SetActiveFeedback>();
        off.m_Target = drawer;
        off.m_Mode = Engine::ActivationMode::Deactivate;
        object.SetActive(false);
        SettingsBar& bar = object.AddComponent<SettingsBar>();
        bar.m_ShowFeedback = &show;
        bar.m_HideFeedback = &hide;
        bar.m_SoundDisableIcon = soundOff;
        bar.m_HapticDisableIcon = hapticOff;
        object.SetActive(true);
        return bar;
    }

    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    PlayerData* playerData = nullptr;
    Engine::SceneObject* drawer = nullptr;
    Engine::SceneObject* soundOff = nullptr;
    Engine::SceneObject* hapticOff = nullptr;
};

TEST_F(SettingsBarTest, TheButtonOpensAndClosesTheDrawerAndReportsEachWay) {
    SettingsBar& bar = Build();
    world.Frames(1);
    bar.OnClickBtn();
    EXPECT_TRUE(bar.Shown);
    EXPECT_TRUE(drawer->ActiveSelf());
    bar.OnClickBtn();
    EXPECT_FALSE(bar.Shown);
    EXPECT_FALSE(drawer->ActiveSelf());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"btn_settingson_tapped", "btn_settingsoff_tapped"}));
}

// Each switch flips its own saved setting, reports its new state and shows its off icon from the
// next physics step; only the sound switch moves the music.
TEST_F(SettingsBarTest, TheSwitchesFlipTheSavedSettingsAndTheirIcons) {
    SettingsBar& bar = Build();
    bar.OnClickBtn();
    world.Frames(1);
    EXPECT_FALSE(soundOff->ActiveSelf());
    EXPECT_FALSE(hapticOff->ActiveSelf());
    struct Step {
        const char* what;
        void (SettingsBar::*click)();
        bool soundOn, hapticOn;
        const char* report;
    };
    const Step steps[] = {
        {"sound off", &SettingsBar::OnClickBtnSound, false, true, "btn_soundoff_tapped"},
        {"haptics off", &SettingsBar::OnClickBtnHaptic, false, false, "btn_hapticoff_tapped"},
        {"sound on", &SettingsBar::OnClickBtnSound, true, false, "btn_soundon_tapped"},
        {"haptics on", &SettingsBar::OnClickBtnHaptic, true, true, "btn_hapticon_tapped"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (bar.*step.click)();
        world.Frames(1);
        EXPECT_EQ(Settings().m_IsSoundOn, step.soundOn);
        EXPECT_EQ(Settings().m_IsHapticOn, step.hapticOn);
        EXPECT_EQ(soundOff->ActiveSelf(), !step.soundOn);
        EXPECT_EQ(hapticOff->ActiveSelf(), !step.hapticOn);
        EXPECT_EQ(Reports().back(), step.report);
    }
}

// A fresh install takes its switches from the remote defaults half a second after the drawer
// starts, once: a later change of the defaults leaves the player's choice alone.
TEST_F(SettingsBarTest, RemoteDefaultsApplyOncePerInstall) {
    Settings().m_Remote = false;
    Remote().m_AndroidSoundOn = false;
    Remote().m_AndroidHapticOn = true;
    Build();
    world.Frames(20);  // 0.4 s
    EXPECT_TRUE(Settings().m_IsSoundOn);
    EXPECT_FALSE(Settings().m_Remote);
    world.Frames(10);
    EXPECT_FALSE(Settings().m_IsSoundOn);
    EXPECT_TRUE(Settings().m_IsHapticOn);
    EXPECT_TRUE(Settings().m_Remote);

    Settings().m_IsSoundOn = true;  // the player's choice
    Remote().m_AndroidSoundOn = false;
    SettingsBar::ApplySettings();
    EXPECT_TRUE(Settings().m_IsSoundOn);
}

// The switches reach the save file and come back after a restart, untouched by the defaults.
TEST_F(SettingsBarTest, SwitchesSurviveASaveAndARestart) {
    SettingsBar& bar = Build();
    world.Frames(30);
    bar.OnClickBtnSound();
    bar.OnClickBtnHaptic();
    playerData->SaveData();
    playerData->m_Data = {};
    playerData->LoadData();
    EXPECT_FALSE(Settings().m_IsSoundOn);
    EXPECT_FALSE(Settings().m_IsHapticOn);
    EXPECT_TRUE(Settings().m_Remote);
    Remote().m_AndroidSoundOn = true;
    Remote().m_AndroidHapticOn = true;
    SettingsBar::ApplySettings();
    EXPECT_FALSE(Settings().m_IsSoundOn);
    EXPECT_FALSE(Settings().m_IsHapticOn);
}

}  // namespace
