/*
 * Runs the scene manager inside a test world built on a temporary content folder, and checks which
 * scenes hold a position, which one is active and when their objects wake and go. Loads and
 * unloads return operations that finish over frames, so a test steps the world until the operation
 * is done and then looks at the result. The scene files hold root objects with one Beacon each,
 * whose hooks write text entries into a shared journal that tests count or compare by position.
 * That journal is static and outlives each world, so it has to be cleared before entries are
 * counted afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/SceneManager.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Engine::SceneTest {

// Writes its lifecycle into a shared journal, so that tests see when hooks ran.
class Beacon : public Component {
public:
    // The list is built on first use and handed out by reference, so that tests can clear it as
    // well as read it.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Entries are the hook and the object name, such as "created Boot0", and tests match that
    // exact text.
    void OnCreated() override { Journal().push_back("created " + ObjectName()); }
    void OnDestroyed() override { Journal().push_back("destroyed " + ObjectName()); }
};

}  // namespace Engine::SceneTest

// Stands at global scope with the qualified type, while the scene files below name the component
// simply "Beacon".
ENGINE_REGISTER_COMPONENT(Engine::SceneTest::Beacon)

namespace Engine::SceneTest {
namespace {

// Numbers the objects from 0: SceneOf(2, "Boot") gives the roots Boot0 and Boot1, and a count of 0
// gives an empty list. The comma goes before each object but the first, which keeps the JSON
// valid. The prefix is inserted without escaping, so it must hold no quotes or backslashes.
std::string SceneOf(int count, const std::string& prefix) {
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += std::string(i ? "," : "") + R"({"name": ")" + prefix + std::to_string(i) +
                   R"(", "components": [{"type": "Beacon"}]})";
    return R"({"objects": [)" + objects + "]}";
}

class Scenes : public ::testing::Test {
protected:
    // The files are written before the world is built on their folder. No scene is loaded here, so
    // each test starts with zero scenes.
    Scenes() {
        Beacon::Journal().clear();
        content.Write("scenes/Boot.json", SceneOf(2, "Boot"));
        content.Write("scenes/UI.json", SceneOf(1, "UI"));
        content.Write("scenes/Level.json", SceneOf(3, "Level"));
        content.Write("templates/Spark.json", R"({"name": "Spark"})");
        world = std::make_unique<Testing::TestWorld>(content.Root());
    }
    SceneManager& scenes() { return world->Runtime().GetScenes(); }
    // Counts whole entries that are equal to the text. The cast turns the signed result of
    // std::count into the unsigned type that the expectations compare with.
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(Beacon::Journal().begin(), Beacon::Journal().end(), entry));
    }

    // Declared before the world, so that the folder is destroyed after the world that reads from
    // it.
    Testing::TempContent content;
    std::unique_ptr<Testing::TestWorld> world;
};

TEST_F(Scenes, AdditiveLoadTakesFramesWithRisingProgressAndWakesObjectsWhenItCompletes) {
    struct Case {
        int objects;
        // For 3 objects that is 1 + 1 + 1 = 3 frames, and for 1200 objects 1 + 3 + 1 = 5, as 1200
        // needs three steps of up to 500.
        int minimumFrames;  // read, one build step per 500 objects, resolve and wake
    };
    for (const Case c : {Case{3, 3}, Case{1200, 5}}) {
        Beacon::Journal().clear();
        content.Write("scenes/Big.json", SceneOf(c.objects, "Big"));
        // Without this reset the new world would be constructed while the old one is still alive,
        // since the assignment frees the old one last.
        world.reset();
        world = std::make_unique<Testing::TestWorld>(content.Root());
        auto operation = scenes().Load("Big");
        std::vector<float> progress;
        // The limit of 50 frames turns a load that never completes into a failed assertion below
        // instead of an endless loop.
        while (!operation->IsDone() && progress.size() < 50) {
            EXPECT_TRUE(Beacon::Journal().empty()) << "no creation hook before the load completes";
            EXPECT_EQ(scenes().SceneCount(), 0);
            world->Frames(1);
            progress.push_back(operation->Progress());
        }
        ASSERT_TRUE(operation->IsDone());
        EXPECT_FALSE(operation->Failed()) << operation->Error();
        EXPECT_GE(static_cast<int>(progress.size()), c.minimumFrames);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        // As the values are sorted, this also means that no earlier frame reported 1.0: full
        // progress comes only with completion.
        EXPECT_LT(progress[progress.size() - 2], 1.0f);
        EXPECT_EQ(progress.back(), 1.0f);
        EXPECT_EQ(Beacon::Journal().size(), static_cast<std::size_t>(c.objects));
        Scene* scene = scenes().SceneAt(0);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Name(), "Big");
        // The first scene loaded becomes the active one without a call to SetActiveScene.
        EXPECT_EQ(scenes().ActiveScene(), scene);
        EXPECT_EQ(scene->RootObjects().size(), static_cast<std::size_t>(c.objects));
    }
}

TEST_F(Scenes, PositionsFollowLoadOrderAndUnloadIsSpreadWithTheActiveSceneFallingBack) {
    ASSERT_FALSE(Testing::LoadScene(*world, "Boot")->Failed());
    ASSERT_FALSE(Testing::LoadScene(*world, "UI")->Failed());
    ASSERT_FALSE(Testing::LoadScene(*world, "Level")->Failed());
    ASSERT_EQ(scenes().SceneCount(), 3);
    EXPECT_EQ(scenes().SceneAt(0)->Name(), "Boot");
    EXPECT_EQ(scenes().SceneAt(1)->Name(), "UI");
    EXPECT_EQ(scenes().SceneAt(2)->Name(), "Level");
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Boot");
    // Boot is active until here. Level takes over so that its unloading has to hand the role to
    // another scene.
    ASSERT_TRUE(scenes().SetActiveScene(*scenes().Find("Level")));

    // Taken while the scene still exists. The handle turns false once the scene is destroyed,
    // where a plain pointer would dangle.
    Handle<Scene> level = scenes().Find("Level");
    auto unload = scenes().Unload("Level");
    EXPECT_EQ(scenes().SceneCount(), 2) << "an unloading scene leaves the positions at once";
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Boot");
    EXPECT_EQ(Testing::FramesUntilDone(*world, unload), 1);
    EXPECT_FALSE(unload->Failed());
    EXPECT_EQ(unload->Progress(), 1.0f);
    EXPECT_EQ(Count("destroyed Level0") + Count("destroyed Level1") + Count("destroyed Level2"), 3u);
    EXPECT_FALSE(level) << "the scene itself is gone";
    // What stays is two objects from Boot and one from UI.
    EXPECT_EQ(world->World().ObjectCount(), 3u);

    // A refused unload still returns an operation, which is already done and failed without a
    // frame being run.
    auto again = scenes().Unload("Level");
    EXPECT_TRUE(again->IsDone() && again->Failed());
    EXPECT_TRUE(world->Logged("cannot unload the scene 'Level': it is not loaded"));
}

// Covers both uses of LoadAlone: replacing other scenes, and replacing the very scene that it
// names.
TEST_F(Scenes, LoadAloneUnloadsEveryOtherSceneFirst) {
    Testing::LoadScene(*world, "Boot");
    Testing::LoadScene(*world, "UI");
    auto operation = scenes().LoadAlone("Level");
    std::vector<float> progress;
    while (!operation->IsDone() && progress.size() < 50) {
        world->Frames(1);
        progress.push_back(operation->Progress());
    }
    EXPECT_FALSE(operation->Failed()) << operation->Error();
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_EQ(scenes().SceneCount(), 1);
    EXPECT_EQ(scenes().SceneAt(0)->Name(), "Level");
    EXPECT_EQ(scenes().ActiveScene(), scenes().SceneAt(0));
    EXPECT_EQ(Count("destroyed Boot0") + Count("destroyed UI0"), 2u);
    // Entries are appended as the hooks run, so a lower position in the journal means an earlier
    // call.
    const auto destroyedAt = std::find(Beacon::Journal().begin(), Beacon::Journal().end(), "destroyed UI0");
    const auto createdAt = std::find(Beacon::Journal().begin(), Beacon::Journal().end(), "created Level0");
    EXPECT_LT(destroyedAt, createdAt) << "the old scenes are gone before the new one wakes";
    EXPECT_EQ(world->World().ObjectCount(), 3u);

    // Loading the only scene alone again replaces it with a fresh copy.
    Beacon::Journal().clear();
    Testing::FramesUntilDone(*world, scenes().LoadAlone("Level"));
    EXPECT_EQ(scenes().SceneCount(), 1);
    // The journal was cleared after the first load, so these single entries belong to the reload:
    // the old copy goes once and the new one wakes once, under the same name.
    EXPECT_EQ(Count("destroyed Level0"), 1u);
    EXPECT_EQ(Count("created Level0"), 1u);
}

TEST_F(Scenes, ObjectsMadeAtRunTimeBelongToTheActiveSceneUnlessParented) {
    Testing::LoadScene(*world, "Boot");
    Testing::LoadScene(*world, "Level");
    Scene* boot = scenes().Find("Boot");
    Scene* level = scenes().Find("Level");
    // Boot was loaded first and would otherwise be active, so the test could not tell the active
    // scene from the parent's scene.
    scenes().SetActiveScene(*level);

    SceneObject& made = world->Create("Made");
    SceneObject* spark = Instantiate(world->World(), TemplateRef{"Spark"});
    SceneObject* bootRoot = boot->RootObjects().front();
    // A parent decides the scene: this object joins Boot although Level is active.
    SceneObject* parented = Instantiate(world->World(), TemplateRef{"Spark"}, &bootRoot->GetTransform());
    ASSERT_NE(spark, nullptr);
    ASSERT_NE(parented, nullptr);
    EXPECT_EQ(made.GetScene(), level);
    EXPECT_EQ(spark->GetScene(), level);
    EXPECT_EQ(parented->GetScene(), boot);

    // The handles are taken before the unload, because afterwards the pointers to the objects of
    // Level no longer point to anything.
    Handle<SceneObject> madeHandle = made;
    Handle<SceneObject> sparkHandle = spark;
    Handle<SceneObject> parentedHandle = parented;
    Testing::FramesUntilDone(*world, scenes().Unload(*level));
    EXPECT_FALSE(madeHandle);
    EXPECT_FALSE(sparkHandle);
    EXPECT_TRUE(parentedHandle);
}

TEST_F(Scenes, AMissingSceneFileFailsTheLoadWithAMessage) {
    auto operation = Testing::LoadScene(*world, "Nowhere");
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_TRUE(world->Logged("cannot load the scene 'Nowhere'"));
    EXPECT_NE(operation->Error().find("Nowhere.json"), std::string::npos) << operation->Error();
    EXPECT_EQ(scenes().SceneCount(), 0);
    // Exists asks about the content, not about loaded scenes: Level counts although nothing has
    // loaded it.
    EXPECT_FALSE(scenes().Exists("Nowhere"));
    EXPECT_TRUE(scenes().Exists("Level"));
}

}  // namespace
}  // namespace Engine::SceneTest
