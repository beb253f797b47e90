/*
 * Boots the game with a level scene that cannot be played and checks that the loop stops in level
 * setup with an error naming the scene and the fault. Each case gets a full copy of the shipped
 * content, with its scene file added before the world is built on that copy. The remote level list
 * is then cut down to that one scene before the boot scene loads, so the loop has no good level to
 * go to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::GameManager;

// The shipped content with one more level scene, the only one in the level list.
struct BadLevelCase {
    // Serves as scene file name, level list entry and test name suffix, so it must be a valid file
    // name made only of letters, digits and underscores.
    const char* name;
    const char* sceneJson;
    const char* expectedError;
};

class LevelSceneCheck : public ::testing::TestWithParam<BadLevelCase> {
protected:
    // Works on a copy so that the shipped content stays untouched. GetParam() is already available
    // in a fixture's constructor, and the test body builds its world afterwards, when the scene
    // file is in place.
    LevelSceneCheck() {
        std::filesystem::copy(MR_CONTENT_DIR, content.Root(), std::filesystem::copy_options::recursive);
        content.Write(std::string("scenes/") + GetParam().name + ".json", GetParam().sceneJson);
        Engine::DataFolder::Get().SetOverride(folder.Path());
    }
    ~LevelSceneCheck() override { Engine::DataFolder::Get().SetOverride({}); }

    Testing::TempContent content;
    Testing::TempFolder folder;
};

struct SetupEndCounter {
    int count = 0;
    void Heard(const Tarnel::Managers::EventParams*) { ++count; }
};

TEST_P(LevelSceneCheck, StopsTheLoopNamingTheSceneAndWhatIsMissing) {
    const BadLevelCase& c = GetParam();
    Testing::TestWorld world(content.Root());
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    auto& remote = *Tarnel::Data::Remote::RemoteVariables::Instance();
    remote.m_LevelOrderData.m_LevelList = {c.name};
    // The list has one entry, so the loop part has to start at level 1; a later start would lie
    // beyond the list.
    remote.m_Parameters.m_StartLoopLevel = 1;
    Testing::LoadScene(world, "LoaderScene");
    // The listener is registered before any of the 300 frames below run, so a setup end during
    // them would be counted.
    SetupEndCounter setupEnds;
    Tarnel::Managers::EventManager::StartListening(
        Tarnel::Managers::EventNames::kLevelSetupEnd, Tarnel::Managers::EventListener::Bind(setupEnds, &SetupEndCounter::Heard));

    world.Frames(300);  // the game goes on running frames without a level

    // Joined together, the first case looks for "error: [LevelSetup] Level scene 'NoRunner' has no
    // runner (no Runner component)". On failure the whole log is printed, since the wording is the
    // likeliest difference.
    EXPECT_TRUE(world.Logged(std::string("error: [LevelSetup] Level scene '") + c.name + "' " + c.expectedError))
        << testing::PrintToString(world.LogLines());
    EXPECT_TRUE(world.Logged("; the level loop stops"));
    EXPECT_FALSE(GameManager::Instance()->m_IsGameReady);
    EXPECT_EQ(GameManager::Instance()->m_State, GameManager::State::LevelSetingUp);  // never waits for a tap
    EXPECT_EQ(setupEnds.count, 0);  // nothing prepares for a level that is not there
    // The rejected scene must not stay loaded beside the other two, even where it could be read
    // and only lacked a component.
    EXPECT_EQ(world.Runtime().GetScenes().Find(c.name), nullptr);
    EXPECT_EQ(world.Runtime().GetScenes().SceneCount(), 2u);  // boot and interface scenes only
}

// The first two scenes each lack one thing: NoRunner has a spline and NoSpline has a runner, so
// each message can have only one cause. Typo fails earlier, while its fields are read, because
// "m_Runer" is not a field of the manager; only the start of that message is compared.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSceneCheck,
    ::testing::Values(
        BadLevelCase{"NoRunner",
                     R"({"objects": [{"id": "manager", "components": [{"type": "LevelManager"}]},
                        {"id": "track", "components": [{"type": "Spline", "fields": {"m_Points": [
                            {"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 50}]}}]}]})",
                     "has no runner (no Runner component)"},
        BadLevelCase{"NoSpline",
                     R"({"objects": [{"id": "manager", "components": [{"type": "LevelManager"}]},
                        {"template": "Runner/Runner", "id": "runner"}]})",
                     "has no spline (no Spline component)"},
        BadLevelCase{"Typo",
                     R"({"objects": [{"id": "manager", "components": [{"type": "LevelManager",
                        "fields": {"m_Runer": null}}]}]})",
                     "could not be loaded: cannot load the scene 'Typo': "}),  // then the file and field
    [](const ::testing::TestParamInfo<BadLevelCase>& row) { return std::string(row.param.name); });

}  // namespace
