/*
 * Exercises the process-wide type registry: lookup by class name, creation, field listing, refusal
 * of a duplicate name, and copying fields with references remapped. Patrol is a registered
 * component whose fields cover an unregistered base, a list of structs, handles and a private
 * member; PatrolTuning stands for assets. Registration happens at namespace scope, before the
 * tests run, and the tests share that one registry, so the refused duplicate must leave the entry
 * for Patrol untouched.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "support/TestWorld.h"

namespace Engine::ReflectTest {

// Puts a handle inside a struct inside a vector, so copying has to descend through both to remap
// it.
struct Waypoint {
    glm::vec3 m_Position{0};
    Handle<SceneObject> m_Marker;
};
BOOST_DESCRIBE_STRUCT(Waypoint, (), (m_Position, m_Marker))

class PatrolBase : public Component {
public:
    float m_Speed = 1;
    BOOST_DESCRIBE_CLASS(PatrolBase, (), (m_Speed), (), ())
};

class Patrol : public PatrolBase {
public:
    std::vector<Waypoint> m_Route;
    Handle<SceneObject> m_Home;
    Handle<Patrol> m_Partner;

private:
    int m_laps = 0;  // described privately: templates may store it, copies keep it

public:
    int Laps() const { return m_laps; }
    void SetLaps(int laps) { m_laps = laps; }
    BOOST_DESCRIBE_CLASS(Patrol, (PatrolBase), (m_Route, m_Home, m_Partner), (), (m_laps))
};

class PatrolTuning : public DataAsset {
public:
    int m_Laps = 3;
    BOOST_DESCRIBE_CLASS(PatrolTuning, (DataAsset), (m_Laps), (), ())
};

}  // namespace Engine::ReflectTest

ENGINE_REGISTER_COMPONENT(Engine::ReflectTest::Patrol)
ENGINE_REGISTER_ASSET(Engine::ReflectTest::PatrolTuning);

namespace Engine::ReflectTest {
namespace {

TEST(TypeRegistry, FindsRegisteredTypesByClassNameAndCreatesThem) {
    const TypeInfo* patrol = TypeRegistry::Get().Find("Patrol");
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->kind, TypeKind::Component);
    EXPECT_EQ(patrol, TypeRegistry::Get().Find<Patrol>());
    EXPECT_NE(dynamic_cast<Patrol*>(patrol->create().get()), nullptr);
    // The base's described fields come first, then Patrol's public ones in their described order,
    // with the private m_laps last.
    EXPECT_EQ(patrol->FieldNames(), (std::vector<std::string_view>{"m_Speed", "m_Route", "m_Home", "m_Partner", "m_laps"}));

    const TypeInfo* tuning = TypeRegistry::Get().Find("PatrolTuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->kind, TypeKind::Asset);
    // Lookup takes the bare class name; the qualified one finds nothing. PatrolBase is not found
    // either, as it was not registered, although its field shows up in Patrol.
    EXPECT_EQ(TypeRegistry::Get().Find("Engine::ReflectTest::Patrol"), nullptr);
    EXPECT_EQ(TypeRegistry::Get().Find("PatrolBase"), nullptr);
}

TEST(TypeRegistry, ASecondTypeUnderATakenNameIsRefusedAndLogged) {
    Testing::TestWorld world;
    // The namespace is dropped, so "Other::Patrol" collides with "Patrol" although the type behind
    // it is a different one.
    TypeRegistry::Get().Register(DescribeType<PatrolTuning, TypeKind::Asset>("Other::Patrol"));
    EXPECT_TRUE(world.Logged("two types are registered as 'Patrol'"));
    EXPECT_EQ(TypeRegistry::Get().Find("Patrol")->type, std::type_index(typeid(Patrol)));
}

TEST(TypeRegistry, CopyPointsInternalReferencesIntoTheCopyAndKeepsOutsideOnes) {
    Testing::TestWorld world;
    SceneObject& outside = world.Create("Outside");
    SceneObject& guard = world.Create("Guard");
    SceneObject& post = world.Create("Post", &guard.GetTransform());
    auto& original = guard.AddComponent<Patrol>();
    auto& partner = post.AddComponent<Patrol>();
    original.m_Speed = 4;
    // One marker lies inside the copied set and one outside it, so a single list shows both
    // outcomes.
    original.m_Route = {{{1, 2, 3}, post}, {{4, 5, 6}, outside}};
    original.m_Home = guard;
    original.m_Partner = &partner;
    original.SetLaps(9);

    SceneObject& guardCopy = world.Create("Guard copy");
    SceneObject& postCopy = world.Create("Post copy", &guardCopy.GetTransform());
    auto& copy = guardCopy.AddComponent<Patrol>();
    auto& partnerCopy = postCopy.AddComponent<Patrol>();
    // Maps each original to its counterpart. The component needs an entry of its own beside its
    // object's, since m_Partner refers to the component; outside has none and is therefore kept.
    const Reflect::ObjectRemap remap{{&guard, &guardCopy}, {&post, &postCopy}, {&partner, &partnerCopy}};
    TypeRegistry::Get().Find<Patrol>()->CopyFields(original, copy, &remap);

    EXPECT_EQ(copy.m_Speed, 4);
    EXPECT_EQ(copy.Laps(), 9);
    ASSERT_EQ(copy.m_Route.size(), 2u);
    EXPECT_EQ(copy.m_Route[0].m_Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(copy.m_Route[0].m_Marker.Get(), &postCopy);
    EXPECT_EQ(copy.m_Route[1].m_Marker.Get(), &outside);
    EXPECT_EQ(copy.m_Home.Get(), &guardCopy);
    EXPECT_EQ(copy.m_Partner.Get(), &partnerCopy);
    // Copying must not redirect the source's own handles.
    EXPECT_EQ(original.m_Home.Get(), &guard);
}

}  // namespace
}  // namespace Engine::ReflectTest
