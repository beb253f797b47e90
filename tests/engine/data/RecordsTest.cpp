/*
 * Checks how described structs become JSON text and come back through Engine::Records::Write and
 * Read. The sample structs list their members with BOOST_DESCRIBE_STRUCT, and Save combines them
 * with a base, lists, an enum and references. The tests compare written text exactly, send a
 * changed Save through text into another one, read partial text over defaults, and match the
 * messages given for malformed or mistyped text.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/data/Records.h"
#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"

namespace {

// The gap before 7 shows that an enum is written by value, not by position: Finish::Bonus comes
// out as 7, where its position would give 2.
enum class Finish { First, Second, Bonus = 7 };

struct Coin {
    std::int64_t m_Value = 0;
    std::int64_t m_MaxValue = 0;
    std::string GroupTitle = "Coin";  // a label, not part of the record
};
// The describe list decides what is written: GroupTitle is left out here, so the expected text for
// a Coin holds just m_Value and m_MaxValue.
BOOST_DESCRIBE_STRUCT(Coin, (), (m_Value, m_MaxValue))

struct Upgrade {
    std::string m_Id;
    int m_LevelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(Upgrade, (), (m_Id, m_LevelIndex))

struct BaseRecord {
    int m_Version = 1;
};
BOOST_DESCRIBE_STRUCT(BaseRecord, (), (m_Version))

// Every kind of field a record may hold, plus references that records never carry.
struct Save : BaseRecord {
    int m_CurrentLevelIndex = 0;
    int m_HighScore = -1;
    bool m_IsSoundOn = true;
    float m_Speed = 0.035f;
    Finish m_Finish = Finish::Bonus;
    Engine::Color m_Tint{1, 0.5f, 0, 1};
    glm::vec3 m_Offset{1, 2, 3};
    glm::vec2 m_Range{0, 0};
    Coin m_Coin;
    std::vector<Upgrade> m_Upgrades;
    std::vector<int> m_Skins;
    // m_Target and m_Prefab are described below like the rest, yet the expected text goes straight
    // from m_Skins to m_Small, so it is their type that keeps them out.
    Engine::Handle<Engine::SceneObject> m_Target;
    Engine::TemplateRef m_Prefab{"Weapons/Bullet"};
    std::uint8_t m_Small = 0;
};
BOOST_DESCRIBE_STRUCT(Save, (BaseRecord),
                      (m_CurrentLevelIndex, m_HighScore, m_IsSoundOn, m_Speed, m_Finish, m_Tint, m_Offset, m_Range,
                       m_Coin, m_Upgrades, m_Skins, m_Target, m_Prefab, m_Small))

TEST(Records, WriteIsCompactInDeclarationOrderBaseFieldsFirst) {
    Save save;
    save.m_Upgrades = {{"Damage", 2}, {"Income", 0}};
    save.m_Skins = {3, 1};
    // The whole string is compared, so reordering or renaming described values, or changing a
    // default, means changing this text too. Whole floats keep a decimal point (1.0); integers do
    // not.
    EXPECT_EQ(Engine::Records::Write(save),
              R"({"m_Version":1,"m_CurrentLevelIndex":0,"m_HighScore":-1,"m_IsSoundOn":true,"m_Speed":0.035,)"
              R"("m_Finish":7,"m_Tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"m_Offset":{"x":1.0,"y":2.0,"z":3.0},)"
              R"("m_Range":{"x":0.0,"y":0.0},"m_Coin":{"m_Value":0,"m_MaxValue":0},)"
              R"("m_Upgrades":[{"m_Id":"Damage","m_LevelIndex":2},{"m_Id":"Income","m_LevelIndex":0}],)"
              R"("m_Skins":[3,1],"m_Small":0})");
}

TEST(Records, WrittenRecordReadsBackEqual) {
    Save original;
    original.m_CurrentLevelIndex = 41;
    original.m_Speed = 12.75f;
    original.m_Finish = Finish::Second;
    original.m_Tint = {0.1f, 0.2f, 0.3f, 0.4f};
    // Too large for 32 bits, so a value narrowed on the way would not come back.
    original.m_Coin.m_Value = 9'000'000'000;
    original.m_Upgrades = {{"FireRate", 5}};
    Save copy;
    // Two stale entries against one in the text: the read has to replace the list, since appending
    // would leave three.
    copy.m_Upgrades = {{"Stale", 1}, {"Stale", 2}};
    ASSERT_TRUE(Engine::Records::Read(Engine::Records::Write(original), copy));
    EXPECT_EQ(Engine::Records::Write(copy), Engine::Records::Write(original));
    EXPECT_EQ(copy.m_Coin.m_Value, 9'000'000'000);
    EXPECT_EQ(copy.m_Tint, original.m_Tint);
}

TEST(Records, ReadIgnoresUnknownKeysAndKeepsDefaultsForMissingOnes) {
    Save save;
    // Reading merges into nested values: m_Tint starts as {1, 0.5, 0, 1} and receives just g,
    // giving {1, 1, 0, 1}.
    const auto result = Engine::Records::Read(
        R"({"m_CurrentLevelIndex":7,"m_NoSuchField":{"deep":[1,2]},"m_Coin":{"m_Value":5,"extra":true},)"
        R"("m_Tint":{"g":1},"m_Offset":{"z":9}})",
        save);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(save.m_CurrentLevelIndex, 7);
    EXPECT_EQ(save.m_HighScore, -1);
    EXPECT_TRUE(save.m_IsSoundOn);
    EXPECT_EQ(save.m_Coin.m_Value, 5);
    EXPECT_EQ(save.m_Coin.m_MaxValue, 0);
    EXPECT_EQ(save.m_Tint, (Engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(save.m_Offset, glm::vec3(1, 2, 9));
    EXPECT_EQ(save.m_Prefab.name, "Weapons/Bullet");
}

TEST(Records, BadTextOrWrongTypeIsReportedWithWhereNotThrown) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is a fragment the message must contain. Paths count list entries from zero, so
    // /m_Upgrades/1/m_Id is the second upgrade's id.
    const Case cases[] = {
        {"{\"m_HighScore\": 3,", "not JSON"},
        {"", "not JSON"},
        {"[1, 2]", "at the top: expected an object with the fields of Save, found a list"},
        {R"({"m_IsSoundOn": "yes"})", "at /m_IsSoundOn: expected true or false, found a string (\"yes\")"},
        {R"({"m_HighScore": 1.5})", "at /m_HighScore: expected an integer from -2147483648 to 2147483647"},
        {R"({"m_HighScore": 3000000000})", "at /m_HighScore: expected an integer"},
        {R"({"m_Small": -1})", "at /m_Small: expected an integer from 0 to 255"},
        {R"({"m_Speed": "fast"})", "at /m_Speed: expected a number"},
        {R"({"m_Upgrades": [{"m_Id": "A"}, {"m_Id": 4}]})", "at /m_Upgrades/1/m_Id: expected a string, found the integer 4"},
        {R"({"m_Tint": {"r": null}})", "at /m_Tint/r: expected a number, found null"},
        {R"({"m_Coin": 5})", "at /m_Coin: expected an object with the fields of Coin"},
        {R"({"m_Skins": {"a": 1}})", "at /m_Skins: expected a list"},
    };
    for (const Case& c : cases) {
        Save save;
        const auto result = Engine::Records::Read(c.text, save);
        EXPECT_FALSE(result.Ok()) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << "\n  gave: " << result.error;
    }
}

}  // namespace
