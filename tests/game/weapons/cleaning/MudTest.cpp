/*
 * Exercises the mud, dirty-weapon, hose and render-queue components and checks the state they
 * leave behind. Some tests write JSON content to a temporary folder, load the data assets, load a
 * scene that refers to them and then inspect its objects; others build their objects directly in
 * code. Where content and a world are both used, the content is declared first, so that its folder
 * is removed only after the world is gone. Expected numbers follow from the inputs set in the same
 * test, so a changed position, threshold or prefab list changes the expectations too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "../../obstacles/LevelFixture.h"
#include "engine/paint/CoverageCounter.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/render/Renderer.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/cleaning/DirtyWeapon.h"
#include "game/weapons/cleaning/EntryToolRope.h"
#include "game/weapons/cleaning/MudController.h"
#include "game/weapons/cleaning/MudWeaponCreator.h"
#include "game/weapons/cleaning/SetRenderQueue.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using Tarnel::Game::MudWeaponCreator;

// Content with the remote parameters, two materials and two dirty-weapon templates.
class MudContent : public Testing::TempContent {
public:
    // The text goes in unquoted as the value of m_Parameters, so it must be a complete JSON
    // object; the default leaves the parameters empty.
    explicit MudContent(const std::string& parametersJson = "{}") {
        Write("Programming/Assets/RemoteVariables.json",
              R"({"type": "RemoteVariables", "fields": {"m_Parameters": )" + parametersJson + "}}");
        Write("Programming/Assets/Rust.json", R"({"type": "Material", "fields": {}})");
        Write("Programming/Assets/Clean.json", R"({"type": "Material", "fields": {}})");
        // The file's path under templates, without its extension, is what a scene's prefab list
        // names, as in "Mud/Knife". The component id is built from the same word, giving
        // DirtyWeapon_Knife and DirtyWeapon_Pistol.
        for (const char* kind : {"Knife", "Pistol"})
            Write(std::string("templates/Mud/") + kind + ".json",
                  std::string(R"({"name": ")") + kind + R"(", "components": [{"type": "DirtyWeapon", "fields": {"m_Id": "DirtyWeapon_)" +
                      kind + R"("}}]})");
    }
};

// Compares whole names and returns the first match in the world's object order, or null when there
// is none. The world still owns the object.
Engine::SceneObject* Named(Testing::TestWorld& world, const std::string& name) {
    for (const auto& object : world.World().Objects())
        if (object->Name() == name) return object.get();
    return nullptr;
}

TEST(MudController, RustyPatchesTakePaintOnlyWhenCleaningIsOnAndLookCleanWhenTheMudIs) {
    struct Case {
        const char* parameters;
        bool paintable;
        const char* material;
    };
    // The second and third rows each flip one flag of the first, which ties m_MudCleanActive to
    // taking paint and m_IsMudDirty to the material.
    const Case cases[] = {
        {R"({"m_MudCleanActive": true, "m_IsMudDirty": true})", true, "Rust"},
        {R"({"m_MudCleanActive": false, "m_IsMudDirty": true})", false, "Rust"},
        {R"({"m_MudCleanActive": true, "m_IsMudDirty": false})", true, "Clean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        MudContent content(c.parameters);
        // One "Rusty" is a direct child and one lies a level deeper, under "Track", to show that
        // the search goes down the tree. The first has two material slots, so that a swap to a
        // single material shows. "Rusty Rock" only begins with the name and has to be left alone.
        content.Write("scenes/Mud.json", R"({"objects": [{"id": "mud", "components": [
            {"type": "MudController", "fields": {"m_OnlyCleanMaterial": "Clean"}}], "children": [
              {"name": "Rusty", "components": [{"type": "PaintableSurface"},
                                               {"type": "Renderer", "fields": {"m_Materials": ["Rust", "Rust"]}}]},
              {"name": "Track", "children": [{"name": "Rusty", "components": [{"type": "PaintableSurface"},
                                               {"type": "Renderer", "fields": {"m_Materials": ["Rust"]}}]}]},
              {"name": "Rusty Rock", "components": [{"type": "PaintableSurface"},
                                               {"type": "Renderer", "fields": {"m_Materials": ["Rust"]}}]}]}]})");
        Testing::TestWorld world(content.Root());
        // The scene's renderers and its m_OnlyCleanMaterial field refer to these materials by
        // name, so they are loaded before it.
        world.Runtime().GetAssets().LoadFolder("Programming/Assets");
        Testing::LoadScene(world, "Mud");
        world.Frames(1);

        auto* mud = world.World().FindFirst<MudController>();
        ASSERT_EQ(mud->m_RustyAreas.size(), 2u);  // the name must be exactly "Rusty"
        for (const auto& area : mud->m_RustyAreas) {
            EXPECT_EQ(area->Enabled(), c.paintable);
            const auto& materials = area->GetSceneObject().GetComponent<Engine::Renderer>()->SharedMaterials();
            EXPECT_EQ(materials.front()->Name(), c.material);
            if (std::string(c.material) == "Clean") {
                EXPECT_EQ(materials.size(), 1u);  // one material in place of all
            }
        }
        // The near-match keeps its paint surface enabled and its Rust material in all three cases,
        // even where the real patches change.
        auto* other = Named(world, "Rusty Rock");
        EXPECT_TRUE(other->GetComponent<Engine::PaintableSurface>()->Enabled());
        EXPECT_EQ(other->GetComponent<Engine::Renderer>()->SharedMaterial()->Name(), "Rust");
    }
}

// The wash bar over a dirty weapon fills with the washed share of its threshold, turns red while
// the jet is too weak for the weapon's level, and goes once the weapon is washed.
TEST(DirtyWeapon, TheWashBarShowsTheWashedShareOfTheThreshold) {
    struct Row {
        const char* name;
        std::int32_t level;   // the weapon's; the fixture's jet is at level 1
        float washedX;        // the paint covers the plane from -0.5 to this x
        float fill;           // washed share / 80 %, while the bar shows
        bool red, shown;
    };
    // Half the plane washed is 50 %, and 50 / 80 gives a fill of 0.625. Level 150 keeps that same
    // fill and changes only the colour. Full paint is 100 %, past the threshold of 80 %, so the
    // bar is hidden.
    for (const Row& row : {Row{"Untouched", 1, -0.5f, 0.0f, false, true}, Row{"HalfWashed", 1, 0.0f, 0.625f, false, true},
                           Row{"TooStrongForTheJet", 150, 0.0f, 0.625f, true, true},
                           Row{"Washed", 1, 0.5f, 0.0f, false, false}}) {
        SCOPED_TRACE(row.name);
        Testing::LevelFixture level;
        Engine::SceneObject& object = level.World().Create("Dirty");
        // The paint surface sits on a child, while the counter and the weapon sit on the parent.
        auto& surface = level.World().Create("Mesh", &object.GetTransform()).AddComponent<Engine::PaintableSurface>();
        surface.m_Resolution = 8;
        auto& counter = object.AddComponent<Engine::CoverageCounter>();
        Engine::SceneObject& bar = level.World().Create("WashBar", &object.GetTransform());
        bar.AddComponent<Engine::Canvas>().m_RenderMode = Engine::Canvas::RenderMode::WorldSpace;
        auto& fill = level.World().Create("Fill", &bar.GetTransform()).AddComponent<Engine::Image>();
        fill.m_Type = Engine::Image::Type::Filled;
        // Starts blue, so that the red check below can only pass through a change of colour.
        fill.m_Color = {0, 0, 1, 1};
        auto& weapon = object.AddComponent<DirtyWeapon>();
        weapon.m_Level = row.level;
        weapon.m_CleanedPercentThreshold = 80.0f;
        // No scene file fills these fields here, so they are set by hand before the first frame
        // runs.
        weapon.m_ChannelCounter = &counter;
        weapon.m_WashFill = &fill;
        level.World().Frames(2);
        EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);

        // An untouched weapon has a width of -0.5 + 0.5 = 0, which would flatten the box to
        // nothing, so painting is skipped.
        if (row.washedX > -0.5f) {
            // A box of paint over the plane's cells left of washedX.
            const float width = row.washedX + 0.5f;
            // The scale applies before the translation, and it holds half sizes. For washedX = 0
            // the width is 0.5, the centre -0.25 and the half size 0.25, so the box runs from -0.5
            // to 0 in x.
            surface.Paint(glm::scale(glm::translate(glm::mat4(1.0f), {-0.5f + width / 2, 0, 0}), {width / 2, 1, 1}), 1.0f);
        }
        level.World().Frames(20);
        EXPECT_EQ(bar.ActiveSelf(), row.shown);
        // Once the bar is hidden its fill and colour no longer matter, so those two values in the
        // "Washed" row are never compared.
        if (!row.shown) continue;
        // A tolerance of 0.07 in fill equals 5.6 points of coverage at a threshold of 80 %.
        EXPECT_NEAR(fill.FillAmount(), row.fill, 0.07f);
        EXPECT_EQ(fill.m_Color.r == 1.0f && fill.m_Color.b == 0.0f, row.red);
    }
}

TEST(MudWeaponCreator, NumbersTheDirtyWeaponIds) {
    // "Knife" gives 0 but "knife" gives 99, so case matters, and an id that matches no weapon gets
    // 99 instead of failing.
    const std::pair<const char*, int> cases[] = {
        {"DirtyWeapon_Knife", 0},         {"DirtyWeapon_Rifle", 5},    {"DirtyWeapon_GrenadeLauncher", 6},
        {"DirtyWeapon_Minigun", 9},       {"DirtyWeapon_Grenade", 11}, {"DirtyWeapon_RocketLauncher", 16},
        {"DirtyWeapon_knife", 99},        {"DirtyWeapon_", 99},        {"", 99},
    };
    // The id is added to the message because the loop would otherwise not tell which row failed.
    for (const auto& [id, index] : cases) EXPECT_EQ(MudWeaponCreator::GetIndex(id), index) << id;
}

TEST(MudWeaponCreator, PlacesTheStoredWeaponsAtCreationAndSavesTheHandPlacedOnes) {
    MudContent content;
    // Each m_Index counts into m_AllWeaponsPrefab: 1 is the pistol, 0 the knife, and 7 lies beyond
    // the two entries. The bad entry stands in the middle to show that the one after it is still
    // placed.
    content.Write("scenes/Mud.json", R"({"objects": [{"id": "mud", "name": "Mud Weapons",
        "transform": {"position": {"x": 0, "y": 0, "z": 40}},
        "components": [{"type": "MudWeaponCreator", "fields": {
            "m_AllWeaponsPrefab": ["Mud/Knife", "Mud/Pistol"],
            "m_OldWeapons": ["a", "b"],
            "m_WeapontIndexData": [{"m_Index": 1, "m_Position": {"x": 2, "y": 0, "z": 5}},
                                   {"m_Index": 7, "m_Position": {"x": 0, "y": 0, "z": 9}},
                                   {"m_Index": 0, "m_Position": {"x": -2, "y": 0, "z": 12}}]}}],
        "children": [
            {"id": "a", "transform": {"position": {"x": 1, "y": 0, "z": 3}},
             "components": [{"type": "DirtyWeapon", "fields": {"m_Id": "DirtyWeapon_Uzi"}}]},
            {"id": "b", "transform": {"position": {"x": -1, "y": 0, "z": 6}},
             "components": [{"type": "DirtyWeapon", "fields": {"m_Id": "DirtyWeapon_Axe"}}]}]}]})");
    Testing::TestWorld world(content.Root());
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");
    Testing::LoadScene(world, "Mud");

    auto* creator = world.World().FindFirst<MudWeaponCreator>();
    Engine::SceneObject* pistol = Named(world, "Pistol(Clone)");
    Engine::SceneObject* knife = Named(world, "Knife(Clone)");
    // Stops the test here if a weapon was not made, before the pointers are used.
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(pistol->GetTransform().Parent(), &creator->GetTransform());
    // The stored position is relative to the creator, which stands at z = 40, so a stored z of 5
    // becomes 45 in the world.
    EXPECT_EQ(pistol->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 45.0f));
    EXPECT_EQ(knife->GetTransform().LocalPosition(), glm::vec3(-2.0f, 0.0f, 12.0f));
    EXPECT_EQ(world.World().FindAll<DirtyWeapon>().size(), 4u);  // two by hand, two made; entry 7 is not there
    EXPECT_TRUE(world.Logged("error: MudWeaponCreator 'Mud Weapons': m_WeapontIndexData[1] names weapon 7, which "
                             "m_AllWeaponsPrefab (2 entries) does not hold; it is not placed"));

    // Saving replaces the three loaded entries with one for each weapon in m_OldWeapons; the two
    // made from prefabs are not written back.
    creator->SaveWeapons();
    ASSERT_EQ(creator->m_WeapontIndexData.size(), 2u);
    // The index now comes from the weapon's id, with Uzi giving 3, and the position is local: z
    // stays 3, not 43.
    EXPECT_EQ(creator->m_WeapontIndexData[0].m_Index, 3);
    EXPECT_EQ(creator->m_WeapontIndexData[0].m_Position, glm::vec3(1.0f, 0.0f, 3.0f));
    // A weapon with an unknown id keeps its entry and position.
    EXPECT_EQ(creator->m_WeapontIndexData[1].m_Index, MudWeaponCreator::kUnknownIndex);
    EXPECT_EQ(creator->m_WeapontIndexData[1].m_Position, glm::vec3(-1.0f, 0.0f, 6.0f));
}

TEST(EntryToolRope, TheHoseEndTrailsToAPointAheadOfTheRunnerAtItsOwnHeight) {
    MudContent content;
    Testing::TestWorld world(content.Root());
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");
    auto& runnerObject = world.Create("Runner");
    // With the runner at z = 10, the expected end at z = 35 means a point 25 ahead. The runner's
    // height of 0 differs from the hose end's 3, which shows whose height is kept.
    runnerObject.GetTransform().SetPosition({2.0f, 0.0f, 10.0f});
    auto& level = world.Create("Level").AddComponent<Tarnel::Managers::LevelManager>();
    level.m_Runner = &runnerObject.AddComponent<Tarnel::RunnerGenerator::Runner>();
    auto& end = world.Create("Hose End");
    end.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& rope = world.Create("Rope").AddComponent<Tarnel::Game::EntryToolRope>();
    rope.m_EndTransform = &end;

    world.Frames(1);  // 5 x 0.02 s: a tenth of the way to (2, 3, 35)
    EXPECT_NEAR(end.GetTransform().Position().x, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(end.GetTransform().Position().y, 3.0f);
    EXPECT_NEAR(end.GetTransform().Position().z, 3.5f, 1e-4f);
    // Each frame closes a tenth of the gap that is left, so after 201 frames 35 * 0.9^201 remains,
    // far below the tolerance.
    world.Frames(200);
    EXPECT_NEAR(end.GetTransform().Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(end.GetTransform().Position().z, 35.0f, 1e-3f);
}

TEST(SetRenderQueue, SetsTheQueueOfEachMaterialSlotThatHasAnEntry) {
    MudContent content;
    // Two material slots but a single queue: the first slot takes 3100 and the second has no
    // entry.
    content.Write("scenes/Water.json", R"({"objects": [{"id": "water", "components": [
        {"type": "Renderer", "fields": {"m_Materials": ["Rust", "Clean"]}},
        {"type": "SetRenderQueue", "fields": {"m_queues": [3100]}}]}]})");
    Testing::TestWorld world(content.Root());
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");
    Testing::LoadScene(world, "Water");
    auto& assets = world.Runtime().GetAssets();
    // Both materials are looked up among the assets, not through the renderer, so the queue has to
    // be set on the shared material itself.
    EXPECT_EQ(assets.Find<Engine::Material>("Rust")->m_RenderQueue, 3100);
    EXPECT_EQ(assets.Find<Engine::Material>("Clean")->m_RenderQueue, Engine::Material::kGeometryQueue);
}

}  // namespace
