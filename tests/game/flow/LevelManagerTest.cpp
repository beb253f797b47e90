/*
 * Loads level scenes without the game loop and checks what the level manager applies to the world:
 * fog, sky, decoration, camera priorities, master volume and the choice of runner. The remote
 * parameters and the saved sound switch are set before the scene is loaded, because the manager's
 * results are checked right after loading, with no frame run in between. The sound cases reuse the
 * same fixture with parameters. The runner test builds its own small scenes so that it controls
 * how many runners exist and where.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Renderer.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/level/LevelManager.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::LevelManager;

// A shipped level scene loaded on its own, with the remote parameters set as a test needs them.
class LevelManagerTest : public ::testing::Test {
protected:
    // The values are distinctive on purpose of comparison: each colour and distance differs from
    // the others, so one applied in the wrong place is noticed. They must be set before LoadScene,
    // which is when the manager applies them.
    void LoadLevel(bool environments) {
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        auto& remote = Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters;
        remote.m_Environments = environments;
        remote.m_FogActive = true;
        remote.m_FogStart = 12.0f;
        remote.m_FogEnd = 90.0f;
        remote.m_FogColor = {0.1f, 0.2f, 0.3f, 1.0f};
        remote.m_VerticalFogColor = {0.9f, 0.8f, 0.7f, 1.0f};
        remote.m_SkyboxTopColor = {0, 0, 1, 1};
        remote.m_SkyboxBottomColor = {1, 1, 1, 1};
        Testing::LoadScene(world, "Level_1");
    }
    // Returns the first object of that name, switched on or off, which the hidden-decoration
    // checks rely on. A missing name throws, so a renamed object fails the test with its name
    // instead of through a null reference.
    Engine::SceneObject& Named(const std::string& name) {
        for (const auto& object : world.World().Objects())
            if (object->Name() == name) return *object;
        throw std::runtime_error("no object " + name);
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
};

TEST_F(LevelManagerTest, WithoutEnvironmentsDecorationAndVerticalFogHideButFogStillApplies) {
    LoadLevel(false);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_FALSE(Named("Environments").ActiveSelf());
    EXPECT_FALSE(Named("Vertical Fog").ActiveSelf());

    const Engine::RenderSettings& settings = world.Runtime().GetRenderSettings();
    EXPECT_TRUE(settings.m_Fog);
    EXPECT_EQ(settings.m_FogStartDistance, 12.0f);
    EXPECT_EQ(settings.m_FogEndDistance, 90.0f);
    EXPECT_EQ(settings.m_FogColor, (Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    // Stops the test here if there is no skybox, since the next line reads through it.
    ASSERT_TRUE(settings.m_Skybox);
    EXPECT_EQ(settings.m_Skybox->GetColor(LevelManager::kSkyTopColor), (Engine::Color{0, 0, 1, 1}));
    // The vertical fog's colour goes to its own copy, not to the shared material asset.
    auto* fog = Named("Vertical Fog").GetComponent<Engine::Renderer>();
    EXPECT_EQ(fog->SharedMaterial()->GetColor(LevelManager::kVerticalFogColor), (Engine::Color{0.9f, 0.8f, 0.7f, 1.0f}));
    EXPECT_NE(world.Runtime().GetAssets().Find<Engine::Material>("VerticalFog")->GetColor(LevelManager::kVerticalFogColor),
              (Engine::Color{0.9f, 0.8f, 0.7f, 1.0f}));
}

TEST_F(LevelManagerTest, EnvironmentsShowWhenTheRemoteFlagIsSet) {
    LoadLevel(true);
    EXPECT_TRUE(Named("Environments").ActiveSelf());
    EXPECT_TRUE(Named("Vertical Fog").ActiveSelf());
}

TEST_F(LevelManagerTest, CameraSwitchesRunAfterTheirDelaysAndTheLaterOneWins) {
    LoadLevel(false);
    auto& other = world.Create("Boss Camera").AddComponent<Engine::VirtualCamera>();
    auto* run = Named("Run Camera").GetComponent<Engine::VirtualCamera>();
    LevelManager& level = *LevelManager::Instance();
    // The last argument is the delay in seconds. This switch is asked for first but is due after 1
    // s, while the next one has a delay of 0, so the test tells order of request from order of
    // effect.
    level.SelectCamera(&other, 0.5f, 1.0f);
    level.SelectCamera(run, 0.5f, 0.0f);
    // Even a delay of 0 waits for the next frame. Until then the camera keeps its earlier priority
    // of 10; a switch then gives the chosen camera 1 and the other 0.
    EXPECT_EQ(run->m_Priority, 10);  // not at once
    world.Frames(1);
    EXPECT_EQ(run->m_Priority, 1);
    EXPECT_EQ(other.m_Priority, 0);
    // 51 frames of 0.02 s make 1.02 s, past the first request's delay. The second request did not
    // cancel it, so it now takes over.
    world.Frames(50);
    EXPECT_EQ(run->m_Priority, 0);
    EXPECT_EQ(other.m_Priority, 1);
}

TEST_F(LevelManagerTest, MusicSetsTheMasterVolumeAndUnknownSkinTablesGiveNothing) {
    LoadLevel(false);
    LevelManager& level = *LevelManager::Instance();
    auto* mixer = world.Runtime().GetAssets().Find<Engine::AudioMixer>("MasterMixer");
    // Starts at a value that neither call below sets, so a read that leaves the variable untouched
    // cannot pass.
    float volume = 1.0f;
    level.SetMusic(-100.0f);
    ASSERT_TRUE(mixer->GetFloat("mastervol", volume));
    EXPECT_EQ(volume, -100.0f);
    level.SetMusic(0.0f);
    mixer->GetFloat("mastervol", volume);
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(level.GetSkin(2, Tarnel::Data::WeaponSkin::Gold), nullptr);
    EXPECT_EQ(level.GetSkin(0, Tarnel::Data::WeaponSkin::Gold), nullptr);  // an empty table: nothing, no crash
}

// Every source sounds through the master mixer, so the saved switch silences music and effects.
struct SoundSwitchCase {
    bool soundOn;
    float decibels;  // the shipped remote levels
    // The factor expected on the source's own volume: 0 dB leaves it unchanged (1) and -100 dB
    // counts as silence (0).
    float gain;
};
// Adds only the parameter interface, because LevelManagerTest already derives from the test base
// class and a second copy of that base would clash.
class SoundSwitchTest : public LevelManagerTest, public testing::WithParamInterface<SoundSwitchCase> {};

TEST_P(SoundSwitchTest, TheSavedSwitchSetsTheMasterVolumeAsTheLevelLoads) {
    const SoundSwitchCase c = GetParam();
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    // Written after the assets exist and before the level loads. LoadLevel calls LoadAll again, so
    // the sound-off case also depends on that second call leaving the loaded player data as it is.
    Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_Settings.m_IsSoundOn = c.soundOn;
    auto* mixer = world.Runtime().GetAssets().Find<Engine::AudioMixer>("MasterMixer");
    ASSERT_NE(mixer, nullptr);
    mixer->SetFloat("mastervol", c.soundOn ? -100.0f : 0.0f);  // the opposite, as a previous level may leave it
    LoadLevel(false);
    float volume = 1.0f;
    mixer->GetFloat("mastervol", volume);
    EXPECT_EQ(volume, c.decibels);
    const auto* music = Named("Music").GetComponent<Engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    // The music plays in both cases: the switch silences it through the mixer and does not stop
    // the source.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Gain(), music->m_Volume * c.gain, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, SoundSwitchTest,
                         testing::Values(SoundSwitchCase{true, 0.0f, 1.0f}, SoundSwitchCase{false, -100.0f, 0.0f}),
                         [](const testing::TestParamInfo<SoundSwitchCase>& row) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, so each row gets a plain word.
                             return row.param.soundOn ? std::string("SoundOn") : std::string("SoundOff");
                         });

}  // namespace

// The level's runner: the one a scene names, else the one in the manager's own scene (not the
// first runner of whatever else is loaded).
TEST(LevelManagerRunner, IsTheNamedRunnerElseTheOneOfItsOwnScene) {
    Testing::TempContent content;
    content.Write("Programming/Assets/RemoteVariables.json", R"({"type": "RemoteVariables", "fields": {}})");
    content.Write("scenes/Elsewhere.json", R"({"objects": [{"id": "stray", "components": [{"type": "Runner"}]}]})");
    // The manager names the second runner although another stands before it, so a search that
    // takes the first one found would fail.
    content.Write("scenes/Named.json", R"({"objects": [
        {"id": "first", "components": [{"type": "Runner"}]},
        {"id": "second", "components": [{"type": "Runner"}]},
        {"id": "manager", "components": [{"type": "LevelManager", "fields": {"m_Runner": "second"}}]}]})");
    // This runner is a switched-off child of another object and the manager names none, so the
    // search has to go down the hierarchy and include inactive objects.
    content.Write("scenes/Unnamed.json", R"({"objects": [
        {"id": "manager", "components": [{"type": "LevelManager"}]},
        {"id": "track", "children": [{"id": "runner", "name": "Own Runner", "active": false,
                                      "components": [{"type": "Runner"}]}]}]})");
    Testing::TestWorld world(content.Root());
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");
    // Stays loaded to the end of the test. Its stray runner would be picked by any search that is
    // not limited to the manager's own scene.
    Testing::LoadScene(world, "Elsewhere");

    Testing::LoadScene(world, "Named");
    ASSERT_NE(LevelManager::LevelRunner(), nullptr);
    EXPECT_EQ(LevelManager::LevelRunner()->ObjectName(), "second");
    world.Runtime().GetScenes().Unload("Named");
    // Gives the unload frames to finish. After it the stray runner is still loaded, so the null
    // below shows that it is not used as a substitute.
    world.Frames(3);
    EXPECT_EQ(LevelManager::LevelRunner(), nullptr);  // between levels

    Testing::LoadScene(world, "Unnamed");
    ASSERT_NE(LevelManager::LevelRunner(), nullptr);
    EXPECT_EQ(LevelManager::LevelRunner()->ObjectName(), "Own Runner");
}
