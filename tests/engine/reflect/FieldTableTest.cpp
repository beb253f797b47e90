/*
 * Follows described C++ fields from their declaration to the places that use them: scene content,
 * the field table, field copying and compact records. A test component and two records are
 * described and the component is registered; the fixture then writes a small scene around given
 * fields and loads it in a fresh world. Content may spell enumerators and layers by name, while
 * records hold numbers and bits, so the two paths are checked apart. Wrong content must fail the
 * load with a message that points to the value.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/data/Records.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/FieldNote.h"
#include "engine/reflect/Registration.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Engine::FieldTableTest {

// The enumerators count from 0, so Narrow, Wide and Flood are written as 0, 1 and 2 where numbers
// are used.
enum class Beam { Narrow, Wide, Flood };
BOOST_DESCRIBE_ENUM(Beam, Narrow, Wide, Flood)

// Something with a virtual table of its own ahead of the component base, so that the component's
// fields do not start where the object does.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Heard() {}
    int m_heardCount = 0;
};

class Searchlight : public Listener, public Component {
public:
    float m_Range = 10;
    ENGINE_NOTE(Searchlight, m_Range, "how far the beam reaches", "m")
    Beam m_Beam = Beam::Narrow;
    std::vector<Beam> m_Program;
    LayerMask m_Lights;
    std::vector<Handle<SceneObject>> m_Seen;
    // Marks the field as run-time state: it stays in the field table, but a scene that sets it is
    // refused, even with an empty list.
    ENGINE_STATE(Searchlight, m_Seen, "what the beam has swept over while the game runs")

    BOOST_DESCRIBE_CLASS(Searchlight, (Component), (m_Range, m_Beam, m_Program, m_Lights, m_Seen), (), ())
};

struct BeamRecord {
    Beam m_Beam = Beam::Wide;
    LayerMask m_Lights;
};
BOOST_DESCRIBE_STRUCT(BeamRecord, (), (m_Beam, m_Lights))

// A derived record declaring a field of its base's name again: its table lists both.
struct BeamRecordRenamed : BeamRecord {
    // Differs from the base's default (Narrow here, Wide there), so a test that reads a third
    // value into both can tell that each was written.
    Beam m_Beam = Beam::Narrow;
    float m_Width = 1;
};
BOOST_DESCRIBE_STRUCT(BeamRecordRenamed, (BeamRecord), (m_Beam, m_Width))

}  // namespace Engine::FieldTableTest

// Stands outside the namespaces and takes the qualified name, while scene content calls the type
// plain "Searchlight".
ENGINE_REGISTER_COMPONENT(Engine::FieldTableTest::Searchlight)

namespace Engine::FieldTableTest {
namespace {

class FieldTables : public ::testing::Test {
protected:
    // The layer names must be on disk before Load() builds a world over this content. Player is
    // layer 8 and Bullet layer 9, the numbers behind the masks in the tests.
    FieldTables() { content.Write("layers.json", R"({"Default": 0, "Player": 8, "Bullet": 9})"); }

    // Loads a one-object scene with a Searchlight of these fields; null when it fails to load.
    Searchlight* Load(const std::string& fields, std::string* error = nullptr) {
        // The fields are pasted in as raw JSON, so they must be a complete object. The object's
        // own layer is given by name too.
        content.Write("scenes/Tower.json", R"({"objects": [{"name": "Tower", "layer": "Player",
            "components": [{"type": "Searchlight", "fields": )" + fields + "}]}]}");
        world.reset();  // one engine runtime at a time
        world = std::make_unique<Testing::TestWorld>(content.Root());
        auto operation = Testing::LoadScene(*world, "Tower");
        // Copied out before the failure check, so the caller gets the message along with the null
        // result.
        if (error) *error = operation->Error();
        if (operation->Failed()) return nullptr;
        SceneObject* tower = world->World().FindByName("Tower");
        // The pointer belongs to the current world and dies with it at the next Load().
        return tower ? tower->GetComponent<Searchlight>() : nullptr;
    }

    // Declared before the world, so the world is destroyed first, while its content folder still
    // exists.
    Testing::TempContent content;
    std::unique_ptr<Testing::TestWorld> world;
};

TEST_F(FieldTables, ContentNamesEnumeratorsAndLayersAndKeepsAcceptingNumbers) {
    struct Case {
        const char* fields;
        Beam beam;
        std::vector<Beam> program;
        std::uint32_t lights;
    };
    // The first mask is bits 8 and 9, 256 + 512 = 768. The list [3, "Default"] mixes a number and
    // a name and gives 8 + 1 = 9. "except" starts from a full mask and clears bit 8. Fields left
    // out keep their defaults, such as Narrow and an empty program.
    const Case cases[] = {
        {R"({"m_Beam": "Flood", "m_Program": ["Wide", 0], "m_Lights": ["Player", "Bullet"]})", Beam::Flood,
         {Beam::Wide, Beam::Narrow}, (1u << 8) | (1u << 9)},
        {R"({"m_Beam": 1, "m_Lights": {"m_Value": 256}})", Beam::Wide, {}, 1u << 8},
        {R"({"m_Lights": [3, "Default"]})", Beam::Narrow, {}, (1u << 3) | 1u},
        {R"({"m_Lights": {"except": ["Player"]}})", Beam::Narrow, {}, ~(1u << 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        Searchlight* light = Load(c.fields, &error);
        ASSERT_NE(light, nullptr) << error;
        EXPECT_EQ(light->m_Beam, c.beam);
        EXPECT_EQ(light->m_Program, c.program);
        EXPECT_EQ(light->m_Lights.m_Value, c.lights);
        EXPECT_EQ(light->GetSceneObject().Layer(), 8);
    }
}

TEST_F(FieldTables, AWrongNameSaysWhichNamesThereAre) {
    struct Case {
        const char* fields;
        const char* problem;
    };
    // Each message starts with the path to the value, list positions counted from 0: the second
    // entry of m_Program is m_Program/1. Names are case-sensitive, so "wide" fails. 3000000000
    // does not fit a signed 32-bit integer, and layer 32 is past the last bit of the mask.
    const Case cases[] = {
        {R"({"m_Beam": "Floodlight"})",
         "fields/m_Beam: expected one of Narrow, Wide, Flood (a Beam), or its number, found a string (\"Floodlight\")"},
        {R"({"m_Program": ["Wide", "wide"]})", "fields/m_Program/1: expected one of Narrow, Wide, Flood"},
        {R"({"m_Beam": 3000000000})", "fields/m_Beam: expected an integer from -2147483648 to 2147483647"},
        {R"({"m_Lights": ["Player", "Enemy"]})",
         "fields/m_Lights/1: no layer is named 'Enemy' (layers: Default (0), Player (8), Bullet (9))"},
        {R"({"m_Lights": [32]})", "fields/m_Lights/0: expected a layer from 0 to 31, found the integer 32"},
        {R"({"m_Lights": {"except": "Player"}})", "fields/m_Lights/except: expected a list of layers"},
        {R"({"m_Seen": []})",
         "fields/m_Seen: m_Seen of Searchlight is run-time state, filled while the game runs, not a designer field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        EXPECT_EQ(Load(c.fields, &error), nullptr);
        // Looks for a part of the message, so text around the problem may vary.
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST_F(FieldTables, FieldsOfAComponentBehindAnotherBaseLandInTheirPlaceAndCopy) {
    Searchlight* light = Load(R"({"m_Range": 42.5, "m_Beam": "Wide"})");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->m_Range, 42.5f);
    // The counter sits in the Listener part of the object. Offsets applied from the start of the
    // object instead of the component could land there.
    EXPECT_EQ(light->m_heardCount, 0) << "a read wrote outside the component's fields";

    // A second object outside any scene; copying must apply the same offset on both the reading
    // and the writing side.
    Searchlight copy;
    TypeRegistry::Get().Find<Searchlight>()->CopyFields(*light, copy, nullptr);
    EXPECT_EQ(copy.m_Range, 42.5f);
    EXPECT_EQ(copy.m_Beam, Beam::Wide);
    EXPECT_EQ(copy.m_heardCount, 0);
}

TEST(FieldTable, CarriesEachFieldsNoteAndKind) {
    const Reflect::FieldTable& table = TypeRegistry::Get().Find<Searchlight>()->fields();
    const Reflect::Field* range = table.Find("m_Range");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->note.doc, "how far the beam reaches");
    EXPECT_EQ(range->note.unit, "m");
    EXPECT_EQ(range->ops->describe(*range->ops), "float");
    const Reflect::Field* beam = table.Find("m_Beam");
    // m_Beam has no note of its own, so this is what a field gets by default.
    EXPECT_EQ(beam->note.flags, Reflect::FieldFlags::Designer);
    EXPECT_EQ(beam->ops->describe(*beam->ops), "Beam (Narrow, Wide, Flood)");
    EXPECT_TRUE(Reflect::HasFlag(table.Find("m_Seen")->note.flags, Reflect::FieldFlags::RunTimeState));
    // Every component field comes after the component base's own.
    EXPECT_EQ(table.Names().back(), "m_Seen");
}

TEST(FieldTable, RecordsKeepNumbersForEnumerationsAndBitsForLayerMasks) {
    BeamRecord record;
    record.m_Beam = Beam::Flood;
    record.m_Lights = LayerMask::Of({8});
    // Flood is written as 2, and layer 8 as its bit, 1 << 8 = 256. Reading goes the other way: 0
    // gives Narrow and 512 is the bit of layer 9.
    EXPECT_EQ(Records::Write(record), R"({"m_Beam":2,"m_Lights":{"m_Value":256}})");
    BeamRecord back;
    ASSERT_TRUE(Records::Read(R"({"m_Beam":0,"m_Lights":{"m_Value":512}})", back));
    EXPECT_EQ(back.m_Beam, Beam::Narrow);
    EXPECT_EQ(back.m_Lights.m_Value, 512u);
    // A name is content's way of writing it; a record with one is malformed.
    EXPECT_FALSE(Records::Read(R"({"m_Beam":"Flood"})", back));
}

TEST(FieldTable, AKeyNamingABaseFieldAndTheFieldHidingItSetsBoth) {
    BeamRecordRenamed record;
    ASSERT_TRUE(Records::Read(R"({"m_Beam":2})", record));
    // The cast reaches the base's hidden field; the plain name on the next line means the derived
    // one. The single key wrote 2 to both, and m_Width, absent from the text, keeps its 1.
    EXPECT_EQ(static_cast<const BeamRecord&>(record).m_Beam, Beam::Flood);
    EXPECT_EQ(record.m_Beam, Beam::Flood);
    EXPECT_EQ(record.m_Width, 1.0f);
}

}  // namespace
}  // namespace Engine::FieldTableTest
