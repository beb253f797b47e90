/*
 * Writes small JSON asset files to a temporary content folder, loads them through the AssetLibrary
 * of a test world and checks the typed assets, the handles between them and the messages for
 * faulty files. A file's name without its extension becomes the asset's name. Assets are created
 * first and their references resolved after, so a file may name one that loads later. Content has
 * to be written before LoadFolder is called, and a faulty file turns the result false without
 * holding up the good ones.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/data/AssetLibrary.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"
#include "engine/reflect/Registration.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Engine::AssetTest {

class GunData : public DataAsset {
public:
    int m_Damage = 1;
    TemplateRef m_Prefab;
    BOOST_DESCRIBE_CLASS(GunData, (DataAsset), (m_Damage, m_Prefab), (), ())
};

// Names guns both in a list and singly, so that resolving element by element and resolving a plain
// handle are both covered.
class GunList : public DataAsset {
public:
    std::vector<Handle<GunData>> m_Items;
    Handle<GunData> m_Default;
    BOOST_DESCRIBE_CLASS(GunList, (DataAsset), (m_Items, m_Default), (), ())
};

}  // namespace Engine::AssetTest

// Registration makes a type reachable by its short name in a file's "type" key. The lookup is
// case-sensitive, as the 'Gundata' row below shows.
ENGINE_REGISTER_ASSET(Engine::AssetTest::GunData)
ENGINE_REGISTER_ASSET(Engine::AssetTest::GunList)

namespace Engine::AssetTest {
namespace {

TEST(AssetLibrary, LoadsAFolderOnceAndResolvesReferencesBetweenItsAssets) {
    Testing::TempContent content;
    // The list sorts before the guns it names: references wait for the second pass.
    content.Write("Assets/AList.json",
                  R"({"type": "GunList", "fields": {"m_Items": ["Pistol", "Rifle"], "m_Default": "Rifle"}})");
    content.Write("Assets/Guns/Pistol.json", R"({"type": "GunData", "fields": {"m_Damage": 2}})");
    content.Write("Assets/Guns/Rifle.json",
                  R"({"type": "GunData", "fields": {"m_Damage": 5, "m_Prefab": "Bullets/Round"}})");
    content.Write("templates/Bullets/Round.json", R"({"name": "Round"})");
    Testing::TestWorld world(content.Root());
    AssetLibrary& assets = world.Runtime().GetAssets();

    ASSERT_TRUE(assets.LoadFolder("Assets"));
    // Loading the same folder again succeeds and adds nothing, so the count stays at 3.
    EXPECT_TRUE(assets.LoadFolder("Assets"));
    EXPECT_EQ(assets.All().size(), 3u);

    GunList* list = assets.FindFirst<GunList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Name(), "AList");
    GunData* rifle = assets.Find<GunData>("Rifle");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->m_Damage, 5);
    EXPECT_EQ(rifle->m_Prefab.name, "Bullets/Round");
    GunData* first = assets.FindFirst<GunData>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Pistol");
    EXPECT_EQ(assets.FindAll<GunData>().size(), 2u);
    // The name exists, but as a GunData: asking for it as another type gives null, not a
    // mismatched pointer.
    EXPECT_EQ(assets.Find<GunList>("Rifle"), nullptr);
    ASSERT_EQ(list->m_Items.size(), 2u);
    EXPECT_EQ(list->m_Items[0].Get(), assets.Find<GunData>("Pistol"));
    EXPECT_EQ(list->m_Items[1].Get(), rifle);
    EXPECT_EQ(list->m_Default.Get(), rifle);
}

TEST(AssetLibrary, EachBadFileIsLoggedWithFilePointerAndWhatWasExpected) {
    // The text of Bad.json and a part of the log line it must cause. List positions in the pointer
    // count from zero, so 'Shotgun', the second item, is at /fields/m_Items/1.
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"type": "GunData", "fields": {"m_Damag": 2}})",
         "Bad.json at /fields/m_Damag: unknown field 'm_Damag' of GunData (its fields: m_Damage, m_Prefab)"},
        {R"({"type": "GunData", "fields": {"m_Damage": "2"}})",
         "Bad.json at /fields/m_Damage: expected an integer from -2147483648 to 2147483647, found a string"},
        {R"({"type": "GunList", "fields": {"m_Items": ["Pistol", "Shotgun"]}})",
         "Bad.json at /fields/m_Items/1: no data asset named 'Shotgun' is loaded (expected a GunData asset)"},
        {R"({"type": "GunList", "fields": {"m_Default": "Holder"}})",
         "Bad.json at /fields/m_Default: the asset 'Holder' is not a GunData asset"},
        {R"({"type": "GunData", "fields": {"m_Prefab": "Bullets/Missing"}})",
         "Bad.json at /fields/m_Prefab: no template named 'Bullets/Missing'"},
        {R"({"type": "Gundata"})", "Bad.json at /type: no data-asset type named 'Gundata' is registered"},
        {R"({"type": "GunData", "field": {}})", "Bad.json at /field: unknown key 'field' in an asset file"},
        {R"({"type": "GunData", "fields": {"m_Damage": 2})", "Bad.json at the top: not JSON"},
    };
    for (const Case& c : cases) {
        Testing::TempContent content;
        // Pistol and Holder are what some rows refer to. Pistol resolves, so that only 'Shotgun'
        // fails beside it, and Holder is a GunList, the wrong type for m_Default.
        content.Write("Assets/Pistol.json", R"({"type": "GunData"})");
        content.Write("Assets/Holder.json", R"({"type": "GunList"})");
        content.Write("Assets/Bad.json", c.text);
        Testing::TestWorld world(content.Root());
        AssetLibrary& assets = world.Runtime().GetAssets();
        EXPECT_FALSE(assets.LoadFolder("Assets")) << c.text;
        EXPECT_TRUE(world.Logged(c.problem)) << c.text << "\n  logged: "
                                             << (world.LogLines().empty() ? "" : world.LogLines().back());
        EXPECT_NE(assets.Find("Pistol"), nullptr) << "a bad file must not stop the good ones";
    }
}

TEST(AssetLibrary, AMissingFolderIsReported) {
    Testing::TempContent content;
    Testing::TestWorld world(content.Root());
    // A missing folder counts as a failure, not as a folder with nothing in it.
    EXPECT_FALSE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
    EXPECT_TRUE(world.Logged("no asset folder"));
}

}  // namespace
}  // namespace Engine::AssetTest
