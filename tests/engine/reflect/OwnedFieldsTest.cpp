/*
 * Checks fields that own polymorphic objects through unique_ptr, where data names the concrete
 * type of each object. A small family of Move types fills the Dancer component and the plain
 * Choreography struct. The fixture's Load writes a scene into temporary content, starts a fresh
 * world on it and hands back the load operation, whose result or error text the loading tests
 * examine. The copy test builds its objects in code and clones them with Instantiate, while the
 * record test sends a struct through JSON text and back. The tests lean on which types are
 * registered below and which are deliberately left out.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Records.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

// Fields owning one object of a described base, of the type the content names.
namespace Engine::OwnedTest {

// Described but not registered itself, so the error for an unknown type name lists just Hop and
// Spin as Move types.
class Move {
public:
    // Owners hold a unique_ptr<Move>, so deleting a Hop or Spin through it needs a virtual
    // destructor; being polymorphic also lets the tests check concrete types with dynamic_cast.
    virtual ~Move() = default;
    float m_Speed = 1;
    BOOST_DESCRIBE_CLASS(Move, (), (m_Speed), (), ())
};

class Hop : public Move {
public:
    float m_Height = 0.5f;
    // Scene content fills this with an object's id, such as "mat", which loading turns into a
    // handle to that object. The record test leaves it unset, and its expected text has no key for
    // it.
    Handle<SceneObject> m_Landing;
    BOOST_DESCRIBE_CLASS(Hop, (Move), (m_Height, m_Landing), (), ())
};

class Spin : public Move {
public:
    int m_Turns = 1;
    std::unique_ptr<Move> m_Then;  // owned objects nest
    BOOST_DESCRIBE_CLASS(Spin, (Move), (m_Turns, m_Then), (), ())
};

// Of another base: cannot fill a Move field.
class Chord {
public:
    virtual ~Chord() = default;
    BOOST_DESCRIBE_CLASS(Chord, (), (), (), ())
};

// Derives from Move but is never registered.
class Crawl : public Move {
public:
    BOOST_DESCRIBE_CLASS(Crawl, (Move), (), (), ())
};

// Covers both shapes of ownership, a single pointer and a list; in the list a null entry is a
// legal value that keeps its position.
class Dancer : public Component {
public:
    std::unique_ptr<Move> m_Opening;
    std::vector<std::unique_ptr<Move>> m_Moves;
    BOOST_DESCRIBE_CLASS(Dancer, (), (m_Opening, m_Moves), (), ())
};

// Neither a component nor registered: it goes straight through Records::Write and Records::Read,
// so owned objects are tested outside a scene too.
struct Choreography {
    std::string m_Name;
    std::vector<std::unique_ptr<Move>> m_Moves;
};
// The order given here is the order of the keys in the JSON the record test expects: m_Name, then
// m_Moves.
BOOST_DESCRIBE_STRUCT(Choreography, (), (m_Name, m_Moves))

}  // namespace Engine::OwnedTest

// Content refers to these types by the bare class name, "Hop" rather than the qualified one.
// Adding Move or Crawl here would break the tests that expect the list "Hop, Spin" and the failed
// copy of a Crawl.
ENGINE_REGISTER_TYPE(Engine::OwnedTest::Hop)
ENGINE_REGISTER_TYPE(Engine::OwnedTest::Spin)
ENGINE_REGISTER_TYPE(Engine::OwnedTest::Chord)
ENGINE_REGISTER_COMPONENT(Engine::OwnedTest::Dancer)

namespace Engine::OwnedTest {
namespace {

class OwnedFields : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it; the world is given this folder
    // as its content root.
    Testing::TempContent content;
    std::unique_ptr<Testing::TestWorld> world;

    // Takes the JSON array of scene objects as text and wraps it, so "[]" becomes {"objects": []}.
    // Each call overwrites the same Stage.json and replaces the previous world, so pointers into
    // that world are dead afterwards.
    SceneManager::Operation Load(const std::string& objects) {
        content.Write("scenes/Stage.json", R"({"objects": )" + objects + "}");
        world.reset();  // one runtime at a time
        // The assignment alone would construct the new world before destroying the old one, which
        // is why the reset has to come first.
        world = std::make_unique<Testing::TestWorld>(content.Root());
        return Testing::LoadScene(*world, "Stage");
    }
};

TEST_F(OwnedFields, ContentNamesEachObjectsTypeAndItsFieldsAndReferencesResolve) {
    // The dancer refers to "mat" before that object appears in the text, both from a list entry
    // and from a Hop nested inside a Spin, so references must resolve whatever the order or depth.
    const auto operation = Load(R"([
        {"id": "dancer", "name": "Dancer", "components": [{"type": "Dancer", "fields": {
            "m_Opening": {"type": "Spin", "fields": {"m_Turns": 3, "m_Then": {"type": "Hop", "fields": {"m_Landing": "mat"}}}},
            "m_Moves": [{"type": "Hop", "fields": {"m_Speed": 2, "m_Height": 4, "m_Landing": "mat"}},
                        null,
                        {"type": "Spin"}]}}],
         "children": [{"id": "mat", "name": "Mat"}]}
    ])");
    ASSERT_FALSE(operation->Failed()) << operation->Error();
    SceneObject* dancer = world->World().FindByName("Dancer");
    ASSERT_NE(dancer, nullptr);
    const Dancer& d = *dancer->GetComponent<Dancer>();
    // Mat is the single child in the scene, hence index 0.
    const SceneObject* mat = &dancer->GetTransform().Child(0)->Owner();

    const auto* opening = dynamic_cast<const Spin*>(d.m_Opening.get());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->m_Turns, 3);
    const auto* then = dynamic_cast<const Hop*>(opening->m_Then.get());
    ASSERT_NE(then, nullptr);
    EXPECT_EQ(then->m_Landing.Get(), mat);

    // The null in the middle counts as an entry: Hop at 0, null at 1, Spin at 2.
    ASSERT_EQ(d.m_Moves.size(), 3u);
    const auto* hop = dynamic_cast<const Hop*>(d.m_Moves[0].get());
    ASSERT_NE(hop, nullptr);
    EXPECT_EQ(hop->m_Speed, 2);
    EXPECT_EQ(hop->m_Height, 4);
    EXPECT_EQ(hop->m_Landing.Get(), mat);
    EXPECT_EQ(d.m_Moves[1], nullptr);
    const auto* spin = dynamic_cast<const Spin*>(d.m_Moves[2].get());
    ASSERT_NE(spin, nullptr) << "without fields the object keeps its defaults";
    EXPECT_EQ(spin->m_Turns, 1);
}

// Each case breaks one thing in a Dancer's fields and expects the message to hold the file name
// and a pointer to the exact spot. An object without a type is reported at the object itself, a
// wrong key or type name at that key.
TEST_F(OwnedFields, BadObjectsNameFilePointerAndTheExpectedBase) {
    struct Case {
        const char* field;
        const char* problem;
    };
    // Indices in the pointers count from 0, so .../components/0/fields/m_Moves/0/type is the type
    // of the first list entry.
    const Case cases[] = {
        {R"("m_Opening": {"type": "Hopp"})",
         "Stage.json at /objects/0/components/0/fields/m_Opening/type: no Move type named 'Hopp' is registered "
         "(Move types: Hop, Spin)"},
        {R"("m_Opening": {"type": "Chord"})",
         "Stage.json at /objects/0/components/0/fields/m_Opening/type: 'Chord' does not derive from Move"},
        {R"("m_Moves": [{"type": "Dancer"}])",
         "Stage.json at /objects/0/components/0/fields/m_Moves/0/type: 'Dancer' is a component, not a Move"},
        {R"("m_Opening": {"fields": {}})",
         "Stage.json at /objects/0/components/0/fields/m_Opening: a Move {\"type\": ..., \"fields\": {...}} names "
         "its type"},
        {R"("m_Opening": {"type": "Hop", "feilds": {}})",
         "Stage.json at /objects/0/components/0/fields/m_Opening/feilds: unknown key 'feilds'"},
        {R"("m_Opening": "Hop")",
         "Stage.json at /objects/0/components/0/fields/m_Opening: expected a Move {\"type\": ..., \"fields\": "
         "{...}}, or null, found a string"},
        {R"("m_Moves": [{"type": "Spin", "fields": {"m_Then": {"type": "Hop", "fields": {"m_Hieght": 1}}}}])",
         "Stage.json at /objects/0/components/0/fields/m_Moves/0/fields/m_Then/fields/m_Hieght: unknown field "
         "'m_Hieght' of Hop"},
        {R"("m_Opening": {"type": "Hop", "fields": {"m_Landing": "nowhere"}})",
         "Stage.json at /objects/0/components/0/fields/m_Opening/fields/m_Landing: no object with the id 'nowhere'"},
    };
    for (const Case& c : cases) {
        // The snippet lands inside the fields braces: "m_Opening": "Hop" gives [{"components":
        // [{"type": "Dancer", "fields": {"m_Opening": "Hop"}}]}].
        const auto operation = Load(std::string(R"([{"components": [{"type": "Dancer", "fields": {)") + c.field + "}}]}]");
        EXPECT_TRUE(operation->Failed()) << c.field;
        EXPECT_NE(operation->Error().find(c.problem), std::string::npos) << c.field << "\n  error: " << operation->Error();
    }
}

TEST_F(OwnedFields, CopiesAreDeepOfTheSameTypeWithInternalReferencesRemapped) {
    world = std::make_unique<Testing::TestWorld>();
    SceneObject& outside = world->Create("Outside");
    SceneObject& source = world->Create("Source");
    // Being a child of Source puts Mat inside the copied hierarchy, so a reference to it must be
    // redirected to its copy, while one to Outside must stay as it is.
    SceneObject& mat = world->Create("Mat", &source.GetTransform());
    Dancer& dancer = source.AddComponent<Dancer>();
    // The reference outlives later growth of the vector: push_back may move the unique_ptr, but
    // the Hop it owns stays where it is on the heap.
    auto& hop = static_cast<Hop&>(*dancer.m_Moves.emplace_back(std::make_unique<Hop>()));
    hop.m_Height = 7;
    hop.m_Landing = mat;
    auto spin = std::make_unique<Spin>();
    spin->m_Then = std::make_unique<Hop>();
    static_cast<Hop&>(*spin->m_Then).m_Landing = outside;
    dancer.m_Opening = std::move(spin);
    dancer.m_Moves.push_back(std::make_unique<Crawl>());

    SceneObject* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    const Dancer& copied = *copy->GetComponent<Dancer>();
    // The Crawl that cannot be copied still takes up its slot as null, so the count stays at 2 and
    // the other entries keep their indices.
    ASSERT_EQ(copied.m_Moves.size(), 2u);
    const auto* copiedHop = dynamic_cast<const Hop*>(copied.m_Moves[0].get());
    ASSERT_NE(copiedHop, nullptr);
    EXPECT_NE(copiedHop, &hop) << "the copy owns an object of its own";
    EXPECT_EQ(copiedHop->m_Height, 7);
    EXPECT_EQ(copiedHop->m_Landing.Get(), &copy->GetTransform().Child(0)->Owner());
    const auto* copiedSpin = dynamic_cast<const Spin*>(copied.m_Opening.get());
    ASSERT_NE(copiedSpin, nullptr);
    // Asserted first because the next line dereferences the pointer and casts without a check.
    ASSERT_NE(dynamic_cast<const Hop*>(copiedSpin->m_Then.get()), nullptr);
    EXPECT_EQ(static_cast<const Hop&>(*copiedSpin->m_Then).m_Landing.Get(), &outside);
    EXPECT_EQ(copied.m_Moves[1], nullptr) << "an unregistered type cannot be made";
    EXPECT_TRUE(world->Logged("a Move of the unregistered type Crawl cannot be copied"));
}

TEST(OwnedRecords, WriteTypeAndFieldsAndReadBackTheSameTypes) {
    Choreography routine;
    routine.m_Name = "waltz";
    auto hop = std::make_unique<Hop>();
    hop->m_Speed = 2;
    routine.m_Moves.push_back(std::move(hop));
    routine.m_Moves.push_back(nullptr);
    routine.m_Moves.push_back(std::make_unique<Spin>());
    const std::string text = Records::Write(routine);
    // Inherited fields come before a type's own, so m_Speed leads. Floats keep a decimal point
    // (2.0), the int is written as 1, and an empty pointer, in the list or in m_Then, is written
    // as null.
    EXPECT_EQ(text,
              R"({"m_Name":"waltz","m_Moves":[{"type":"Hop","fields":{"m_Speed":2.0,"m_Height":0.5}},null,)"
              R"({"type":"Spin","fields":{"m_Speed":1.0,"m_Turns":1,"m_Then":null}}]})");

    Choreography back;
    ASSERT_TRUE(Records::Read(text, back)) << text;
    ASSERT_EQ(back.m_Moves.size(), 3u);
    ASSERT_NE(dynamic_cast<Hop*>(back.m_Moves[0].get()), nullptr);
    EXPECT_EQ(back.m_Moves[0]->m_Speed, 2);
    EXPECT_EQ(back.m_Moves[1], nullptr);
    EXPECT_NE(dynamic_cast<Spin*>(back.m_Moves[2].get()), nullptr);

    // With no scene file around it, the pointer starts at the record's own root.
    const auto bad = Records::Read(R"({"m_Moves": [{"type": "Leap"}]})", back);
    EXPECT_NE(bad.error.find("at /m_Moves/0/type: no Move type named 'Leap'"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace Engine::OwnedTest
