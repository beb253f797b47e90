/*
 * Builds objects from JSON scene files and templates in a temporary content folder and checks the
 * components and references that come out, or the error text when a file is faulty. The Lamp
 * component carries several kinds of reference and records what its creation hook saw. Objects
 * come by two routes: LoadScene for scene files, whose entries may place templates with overrides,
 * and Instantiate for templates or live objects at run time. A template used repeatedly may be
 * built from a kept copy, so several tests compare later instances with the first.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateRef.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Engine::ContentTest {

// The default of 60 differs from the 40 in Warm.json, so a reading of 40 proves that the file was
// applied.
class LampSettings : public DataAsset {
public:
    int m_Watts = 60;
    BOOST_DESCRIBE_CLASS(LampSettings, (DataAsset), (m_Watts), (), ())
};

// Nested in Lamp as a plain struct. Being described, it is filled key by key, so a file may give
// one member and leave the others at the values they had.
struct Glow {
    float m_Radius = 1;
    Color m_Tint = Color::White();
};
BOOST_DESCRIBE_STRUCT(Glow, (), (m_Radius, m_Tint))

class Lamp : public Component {
public:
    float m_Brightness = 1;
    std::string m_Label;
    Glow m_Glow;
    Handle<SceneObject> m_Switch;
    Handle<Lamp> m_Twin;
    std::vector<Handle<SceneObject>> m_Wires;
    Handle<LampSettings> m_Settings;
    TemplateRef m_Spark;

    // What the creation hook saw: references are resolved before any hook runs.
    bool m_twinSetAtCreation = false;
    // Counts hook calls. A lamp should show 1, also when it was made from a kept copy.
    int m_createdCount = 0;
    // Takes a snapshot at the time of the call, since looking at m_Twin after loading could not
    // tell whether it was resolved before or after the hook.
    void OnCreated() override {
        ++m_createdCount;
        m_twinSetAtCreation = static_cast<bool>(m_Twin);
    }

    // The unknown-field message lists the fields in this order. The two values the hook writes are
    // left out, so content files cannot set them.
    BOOST_DESCRIBE_CLASS(Lamp, (), (m_Brightness, m_Label, m_Glow, m_Switch, m_Twin, m_Wires, m_Settings, m_Spark),
                         (), ())
};

class Switch : public Component {};

}  // namespace Engine::ContentTest

// Assets and components are registered by different macros, and naming an asset where a component
// is expected gives a message of its own, as the LampSettings row checks.
ENGINE_REGISTER_ASSET(Engine::ContentTest::LampSettings)
ENGINE_REGISTER_COMPONENT(Engine::ContentTest::Lamp)
ENGINE_REGISTER_COMPONENT(Engine::ContentTest::Switch)

namespace Engine::ContentTest {
namespace {

// Allows 1e-4 on each axis, as positions and Euler angles pass through rotation arithmetic and
// need not come back bit for bit.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// The object is checked before the component, so the test output tells a missing object from one
// without a lamp.
Lamp& LampOf(SceneObject* object) {
    EXPECT_NE(object, nullptr);
    Lamp* lamp = object ? object->GetComponent<Lamp>() : nullptr;
    EXPECT_NE(lamp, nullptr);
    return *lamp;
}

using TestWorld = Testing::TestWorld;

// Holds the content the tests share. A test adds its own files and then builds one or more worlds
// on the same folder.
class ContentObjects : public ::testing::Test {
protected:
    // DeskLamp refers inwards in both directions: root to bulb by m_Twin, and bulb back to root by
    // m_Twin and m_Switch. Shelf places it twice, so a mix-up between instances would show as a
    // reference into the wrong one.
    ContentObjects() {
        content.Write("Assets/Warm.json", R"({"type": "LampSettings", "fields": {"m_Watts": 40}})");
        content.Write("templates/Fx/Spark.json", R"({"name": "Spark", "components": [{"type": "Switch"}]})");
        // A lamp whose child lamp points back at the root: internal references of a template.
        content.Write("templates/Props/DeskLamp.json", R"({
            "id": "root", "name": "DeskLamp",
            "components": [{"type": "Lamp", "fields": {"m_Brightness": 2, "m_Label": "desk", "m_Twin": "bulb",
                                                       "m_Glow": {"m_Radius": 3, "m_Tint": {"r": 1, "g": 0, "b": 0}}}}],
            "children": [{"id": "bulb", "name": "Bulb", "transform": {"position": {"y": 1}},
                          "components": [{"type": "Lamp", "fields": {"m_Twin": "root", "m_Switch": "root"}}]}]
        })");
        // A template holding another template.
        content.Write("templates/Props/Shelf.json", R"({
            "name": "Shelf",
            "children": [{"id": "left", "template": "Props/DeskLamp"}, {"id": "right", "template": "Props/DeskLamp"}]
        })");
    }

    // Loads the assets before the world is handed out, because scene fields such as m_Settings are
    // resolved against assets already loaded. Each call gives an independent world over the same
    // folder, so a test can rewrite a scene file and load it afresh.
    std::unique_ptr<TestWorld> MakeWorld() {
        auto world = std::make_unique<TestWorld>(content.Root());
        world->Runtime().GetAssets().LoadFolder("Assets");
        return world;
    }

    // Belongs to the fixture and so outlives the worlds, which are locals of the tests.
    Testing::TempContent content;
};
// One pass could not resolve this file: main comes first, yet names its own child, the later entry
// spare, and cord, a child of spare. A handle to a Lamp is written as an object's id too, and is
// resolved to the Lamp on that object.
TEST_F(ContentObjects, SceneFileBuildsObjectsAndResolvesReferencesInTheSecondPass) {
    content.Write("scenes/Room.json", R"({"objects": [
        {"id": "main", "name": "Main Lamp", "tag": "Light", "layer": 5,
         "transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
         "components": [{"type": "Lamp", "fields": {
             "m_Switch": "switch", "m_Twin": "spare", "m_Wires": ["switch", "cord", "main"],
             "m_Settings": "Warm", "m_Spark": "Fx/Spark", "m_Glow": {"m_Tint": {"b": 0.5}}}}],
         "children": [{"id": "switch", "name": "Switch", "components": [{"type": "Switch", "enabled": false}]}]},
        {"id": "spare", "name": "Spare", "active": false,
         "components": [{"type": "Lamp"}], "children": [{"id": "cord", "name": "Cord"}]}
    ]})");
    auto world = MakeWorld();
    auto operation = Testing::LoadScene(*world, "Room");
    ASSERT_TRUE(operation->IsDone() && !operation->Failed()) << operation->Error();

    SceneObject* main = world->World().FindByName("Main Lamp");
    Lamp& lamp = LampOf(main);
    EXPECT_EQ(main->Tag(), "Light");
    EXPECT_EQ(main->Layer(), 5);
    EXPECT_TRUE(Near(main->GetTransform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(main->GetTransform().LocalEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(main->GetTransform().LocalScale(), {2, 2, 2}));
    // The file gives blue alone; red, green and alpha keep the 1 of the default white.
    EXPECT_EQ(lamp.m_Glow.m_Tint, (Color{1, 1, 0.5f, 1}));
    EXPECT_EQ(lamp.m_Settings.Get(), world->Runtime().GetAssets().Find("Warm"));
    EXPECT_EQ(lamp.m_Spark.name, "Fx/Spark");

    // Forward references, references into children and into inactive objects all resolve.
    SceneObject* switchObject = main->GetTransform().Find("Switch") ? &main->GetTransform().Find("Switch")->Owner() : nullptr;
    ASSERT_NE(switchObject, nullptr);
    EXPECT_FALSE(switchObject->GetComponent<Switch>()->Enabled());
    EXPECT_EQ(lamp.m_Switch.Get(), switchObject);
    SceneObject* spare = world->World().FindByName("Spare");
    // As a search by name skips it, the spare lamp is reached through the resolved handle below.
    EXPECT_EQ(spare, nullptr) << "inactive objects are not found by name";
    ASSERT_TRUE(lamp.m_Twin);
    EXPECT_FALSE(lamp.m_Twin->GetSceneObject().ActiveSelf());
    ASSERT_EQ(lamp.m_Wires.size(), 3u);
    EXPECT_EQ(lamp.m_Wires[0].Get(), switchObject);
    EXPECT_EQ(lamp.m_Wires[1]->Name(), "Cord");
    EXPECT_EQ(lamp.m_Wires[2].Get(), main);
    // The hook set this, so it shows that the forward reference to spare was in place before the
    // hook ran, and the count shows that the hook ran once.
    EXPECT_TRUE(lamp.m_twinSetAtCreation);
    EXPECT_EQ(lamp.m_createdCount, 1);
}

TEST_F(ContentObjects, StrictnessErrorsNameTheFileThePointerAndWhatWasExpected) {
    struct Case {
        // Inserted as it stands after the "objects" key, so a row can go past the list: the one
        // with "extra" closes its list and adds a second top-level key.
        const char* objects;
        // Compared as a substring, so a row may stop early, as the one listing Lamp's fields does.
        const char* problem;
    };
    const Case cases[] = {
        {R"([{"components": [{"type": "Lamp", "fields": {"m_Brightnes": 2}}]}])",
         "Bad.json at /objects/0/components/0/fields/m_Brightnes: unknown field 'm_Brightnes' of Lamp (its fields: "
         "m_Brightness, m_Label, m_Glow,"},
        {R"([{"components": [{"type": "Lamp", "fields": {"m_Glow": {"m_Tint": {"r": "red"}}}}]}])",
         "Bad.json at /objects/0/components/0/fields/m_Glow/m_Tint/r: expected a number, found a string"},
        {R"([{"id": "a"}, {"children": [{"components": [{"type": "Lamp", "fields": {"m_Switch": "b"}}]}]}])",
         "Bad.json at /objects/1/children/0/components/0/fields/m_Switch: no object with the id 'b' in this file"},
        {R"([{"id": "a"}, {"components": [{"type": "Lamp", "fields": {"m_Twin": "a"}}]}])",
         "Bad.json at /objects/1/components/0/fields/m_Twin: the object 'a' is not an object with a Lamp component"},
        {R"([{"components": [{"type": "Lamp", "fields": {"m_Wires": ["x", 3]}}]}])",
         "Bad.json at /objects/0/components/0/fields/m_Wires/1: expected an object id, or null, found the integer 3"},
        {R"([{"components": [{"type": "Lamp", "fields": {"m_Settings": "Cold"}}]}])",
         "Bad.json at /objects/0/components/0/fields/m_Settings: no data asset named 'Cold' is loaded"},
        {R"([{"components": [{"type": "Lamp", "fields": {"m_Spark": "Fx/Sprak"}}]}])",
         "Bad.json at /objects/0/components/0/fields/m_Spark: no template named 'Fx/Sprak'"},
        {R"([{"components": [{"type": "Lump"}]}])",
         "Bad.json at /objects/0/components/0/type: no component type named 'Lump' is registered"},
        {R"([{"components": [{"type": "LampSettings"}]}])",
         "Bad.json at /objects/0/components/0/type: 'LampSettings' is a data asset, not a component"},
        {R"([{"nmae": "x"}])", "Bad.json at /objects/0/nmae: unknown key 'nmae' in an object entry"},
        {R"([{"id": "a"}, {"id": "a"}])", "Bad.json at /objects/1/id: the id 'a' is used twice in this file"},
        {R"([{"layer": 32}])", "Bad.json at /objects/0/layer: expected a layer from 0 to 31, found the integer 32"},
        {R"([{"transform": {"position": {"x": 1, "q": 2}}}])",
         "Bad.json at /objects/0/transform/position/q: unknown key 'q' in a vector {x, y, z}"},
        {R"([{"template": "Props/Lamp"}])", "Bad.json at /objects/0/template: no template named 'Props/Lamp'"},
        {R"([{"template": "Props/DeskLamp", "overrides": [{"object": "bulb", "type": "Switch", "fields": {}}]}])",
         "Bad.json at /objects/0/overrides/0: the template 'Props/DeskLamp' has no object 'bulb' with a Switch "
         "component to override"},
        {R"([{"template": "Props/DeskLamp", "overrides": [{"type": "Lamp", "fields": {"m_Twin": "nowhere"}}]}])",
         "Bad.json at /objects/0/overrides/0/fields/m_Twin: no object with the id 'nowhere' in this file"},
        {R"({"name": "not a list"})", "Bad.json at /objects: expected a list of object entries, found an object"},
        {R"([], "extra": 1)", "Bad.json at /extra: unknown key 'extra' in a scene file"},
        // The whole file is checked before any entry is built: its syntax fault is what is reported.
        {R"([{"name": "a"}, {"name": }])", "Bad.json at the top: not JSON: [json.exception.parse_error.101]"},
        {R"([{"nmae": "x"}, {"name": }])", "Bad.json at the top: not JSON: [json.exception.parse_error.101]"},
        // Text the quick reader leaves to the library's parser still points at the right entry.
        {R"([{"name": "caf\u00e9"}, {"nmae": "x"}])", "Bad.json at /objects/1/nmae: unknown key 'nmae' in an object entry"},
    };
    for (const Case& c : cases) {
        // The same path is rewritten for each row before a new world is made, so nothing read for
        // an earlier row can be reused.
        content.Write("scenes/Bad.json", std::string(R"({"objects": )") + c.objects + "}");
        auto world = MakeWorld();
        auto operation = Testing::LoadScene(*world, "Bad");
        EXPECT_TRUE(operation->IsDone() && operation->Failed()) << c.objects;
        // The problem has to appear both in the operation, for the caller, and in the log.
        EXPECT_NE(operation->Error().find(c.problem), std::string::npos)
            << c.objects << "\n  error: " << operation->Error();
        EXPECT_TRUE(world->Logged(c.problem)) << c.objects;
        // Destruction takes effect at the end of a frame, so objects are counted only after one
        // has run.
        world->Frames(1);
        EXPECT_EQ(world->World().ObjectCount(), 0u) << "a failed load leaves nothing behind: " << c.objects;
        EXPECT_EQ(world->Runtime().GetScenes().SceneCount(), 0);
    }
}

// An override names a part by its id within the template, with a path through nested templates:
// right/bulb is the bulb of the shelf's right lamp. Without an object it applies to the root.
// Other entries reach into an instance with the entry's id in front, as in desk/bulb.
TEST_F(ContentObjects, TemplateInstancesTakeOverridesAndKeepTheirReferencesInside) {
    content.Write("scenes/Room.json", R"({"objects": [
        {"id": "desk", "template": "Props/DeskLamp", "name": "Desk A", "transform": {"position": {"x": 5}},
         "overrides": [{"type": "Lamp", "fields": {"m_Label": "A", "m_Glow": {"m_Radius": 7}, "m_Switch": "wall"}},
                       {"object": "bulb", "type": "Lamp", "fields": {"m_Brightness": 9}}]},
        {"id": "shelf", "template": "Props/Shelf",
         "overrides": [{"object": "right/bulb", "type": "Lamp", "fields": {"m_Label": "right bulb"}}]},
        {"id": "wall", "name": "Wall", "components": [{"type": "Lamp", "fields": {"m_Wires": ["desk/bulb", "shelf/left/bulb"]}}]}
    ]})");
    auto world = MakeWorld();
    auto operation = Testing::LoadScene(*world, "Room");
    ASSERT_FALSE(operation->Failed()) << operation->Error();

    SceneObject* desk = world->World().FindByName("Desk A");
    Lamp& root = LampOf(desk);
    EXPECT_TRUE(Near(desk->GetTransform().LocalPosition(), {5, 0, 0}));
    EXPECT_EQ(root.m_Brightness, 2) << "fields not overridden keep the template's values";
    EXPECT_EQ(root.m_Label, "A");
    // The override gave the radius alone: 3 becomes 7, and the template's red tint stays.
    EXPECT_EQ(root.m_Glow.m_Radius, 7);
    EXPECT_EQ(root.m_Glow.m_Tint, (Color{1, 0, 0, 1})) << "nested records merge field by field";
    EXPECT_EQ(root.m_Switch.Get(), world->World().FindByName("Wall")) << "an override's references name the scene's ids";

    Lamp& bulb = LampOf(&desk->GetTransform().Child(0)->Owner());
    EXPECT_EQ(bulb.m_Brightness, 9);
    EXPECT_EQ(bulb.m_Twin.Get(), &root) << "references inside a template point into its instance";
    EXPECT_EQ(root.m_Twin.Get(), &bulb);

    SceneObject* shelf = world->World().FindByName("Shelf");
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->GetTransform().ChildCount(), 2u);
    Lamp& left = LampOf(&shelf->GetTransform().Child(0)->Owner());
    Lamp& right = LampOf(&shelf->GetTransform().Child(1)->Owner());
    Lamp& leftBulb = LampOf(&left.GetTransform().Child(0)->Owner());
    Lamp& rightBulb = LampOf(&right.GetTransform().Child(0)->Owner());
    // Both bulbs come from one template, so references resolved by the bare id "root" could end up
    // at the same lamp.
    EXPECT_EQ(leftBulb.m_Twin.Get(), &left);
    EXPECT_EQ(rightBulb.m_Twin.Get(), &right);
    EXPECT_EQ(rightBulb.m_Label, "right bulb");
    // The override for right/bulb must not reach its counterpart on the left.
    EXPECT_EQ(leftBulb.m_Label, "");

    Lamp& wall = LampOf(world->World().FindByName("Wall"));
    ASSERT_EQ(wall.m_Wires.size(), 2u);
    EXPECT_EQ(wall.m_Wires[0].Get(), &bulb.GetSceneObject());
    EXPECT_EQ(wall.m_Wires[1].Get(), &leftBulb.GetSceneObject());
}

// The entries are built by different routes but have to give what reading the file would. In D2
// the first two overrides both address the root, once by leaving the object out and once by its
// id. For m_Label, which both set, the earlier one wins, while m_Brightness, set by the second
// alone, becomes 5.
TEST_F(ContentObjects, ATemplatePlacedAgainBuildsAsItsFirstPlacingDid) {
    // The first placing is read from the file, the second is built alone and kept, the third and
    // fourth are copies of that: each with its own overrides, references and inside.
    content.Write("scenes/Room.json", R"({"objects": [
        {"id": "wall", "name": "Wall", "components": [{"type": "Lamp", "fields": {
            "m_Wires": ["d0/bulb", "d1/bulb", "d2/bulb", "d3/root"]}}]},
        {"id": "d0", "template": "Props/DeskLamp", "name": "D0",
         "overrides": [{"type": "Lamp", "fields": {"m_Label": "zero", "m_Glow": {"m_Radius": 7}}}]},
        {"id": "d1", "template": "Props/DeskLamp", "name": "D1",
         "overrides": [{"object": "bulb", "type": "Lamp", "fields": {"m_Brightness": 9, "m_Switch": "wall"}}]},
        {"id": "d2", "template": "Props/DeskLamp", "name": "D2", "transform": {"position": {"x": 4}},
         "overrides": [{"type": "Lamp", "fields": {"m_Glow": {"m_Tint": {"g": 1}}, "m_Twin": "d1/bulb", "m_Label": "two"}},
                       {"object": "root", "type": "Lamp", "fields": {"m_Label": "not read", "m_Brightness": 5}},
                       {"object": "bulb", "type": "Lamp", "fields": {"m_Wires": ["wall"]}}]},
        {"id": "d3", "template": "Props/DeskLamp", "name": "D3", "active": false}
    ]})");
    auto world = MakeWorld();
    auto operation = Testing::LoadScene(*world, "Room");
    ASSERT_TRUE(operation->IsDone() && !operation->Failed()) << operation->Error();

    // Expected values of one placing. Where nothing is overridden they are the template's own:
    // label desk, radius 3, red tint and brightness 2. The bulb shows 1, the default of Lamp,
    // since the template sets none for it.
    struct PlacedLamp {
        const char* name;
        const char* label;
        float radius;
        Color tint;
        float bulbBrightness;
        const char* bulbSwitch;  // the name of what the bulb's switch names
        bool active;
        float brightness;
    };
    // D2's override sets green alone, so the red tint (1, 0, 0) becomes (1, 1, 0). The bulb's
    // switch names the root of its instance, so the expected name is the entry's own, except in
    // D1, where an override points it at the wall.
    const PlacedLamp placed[] = {
        {"D0", "zero", 7, Color{1, 0, 0, 1}, 1, "D0", true, 2},
        {"D1", "desk", 3, Color{1, 0, 0, 1}, 9, "Wall", true, 2},
        {"D2", "two", 3, Color{1, 1, 0, 1}, 1, "D2", true, 5},
        {"D3", "desk", 3, Color{1, 0, 0, 1}, 1, "D3", false, 2},
    };
    Lamp& wall = LampOf(world->World().FindByName("Wall"));
    ASSERT_EQ(wall.m_Wires.size(), 4u);
    std::vector<Lamp*> roots;
    for (std::size_t i = 0; i < std::size(placed); ++i) {
        const PlacedLamp& row = placed[i];
        SCOPED_TRACE(row.name);
        // Goes through the full object list because FindByName would miss the inactive D3.
        SceneObject* desk = nullptr;
        for (const auto& object : world->World().Objects())
            if (object->Name() == row.name) desk = object.get();
        Lamp& root = LampOf(desk);
        roots.push_back(&root);
        EXPECT_EQ(desk->ActiveSelf(), row.active);
        EXPECT_EQ(root.m_Label, row.label);
        EXPECT_EQ(root.m_Brightness, row.brightness);
        EXPECT_EQ(root.m_Glow.m_Radius, row.radius);
        EXPECT_EQ(root.m_Glow.m_Tint, row.tint);
        ASSERT_EQ(desk->GetTransform().ChildCount(), 1u);
        SceneObject& bulbObject = desk->GetTransform().Child(0)->Owner();
        Lamp& bulb = LampOf(&bulbObject);
        EXPECT_EQ(bulbObject.Name(), "Bulb");
        EXPECT_TRUE(Near(bulbObject.GetTransform().LocalPosition(), {0, 1, 0}));
        EXPECT_EQ(bulb.m_Brightness, row.bulbBrightness);
        EXPECT_EQ(bulb.m_Twin.Get(), &root) << "a reference inside points into its own instance";
        ASSERT_TRUE(bulb.m_Switch);
        EXPECT_EQ(bulb.m_Switch->Name(), row.bulbSwitch);
        // The first three wires name a bulb. The fourth, d3/root, names the instance's root by its
        // id inside the template, hence desk for i == 3.
        EXPECT_EQ(wall.m_Wires[i].Get(), i == 3 ? desk : &bulbObject) << "an id inside an instance reaches it";
    }
    EXPECT_TRUE(Near(roots[2]->GetTransform().LocalPosition(), {4, 0, 0}));
    // D2's twin is the lamp on D1's bulb, so the parent of its object is D1's root.
    EXPECT_EQ(roots[2]->m_Twin->GetSceneObject().GetTransform().Parent(), &roots[1]->GetTransform())
        << "an override's reference into another instance";
    // D3 is built after D2, whose twin and wires were overridden. Its twin in its own bulb, and
    // the empty wires checked below, show that none of this stayed in the kept copy.
    EXPECT_EQ(roots[3]->m_Twin.Get(), &LampOf(&roots[3]->GetTransform().Child(0)->Owner()));
    Lamp& thirdBulb = LampOf(&roots[2]->GetTransform().Child(0)->Owner());
    ASSERT_EQ(thirdBulb.m_Wires.size(), 1u);
    EXPECT_EQ(thirdBulb.m_Wires[0]->Name(), "Wall") << "an override's ids are the scene's";
    EXPECT_TRUE(LampOf(&roots[3]->GetTransform().Child(0)->Owner()).m_Wires.empty()) << "copies share no list";
}

// Puts each fault after zero, one and two correct placings, so that it is met while the template
// is new, when the copy to keep is built and when that copy is reused. All three have to word the
// error alike.
TEST_F(ContentObjects, AnOverrideOfATemplatePlacedAgainFailsAsOnItsFirstPlacing) {
    // The same faulty override on the first, the second and the third placing of a template.
    const char* const faults[] = {
        R"({"type": "Lamp", "fields": {"m_Brightnes": 2}})",
        R"({"object": "bulb", "type": "Lamp", "fields": {"m_Glow": {"m_Tint": {"r": "red"}}}})",
        R"({"object": "bulb", "type": "Lamp", "fields": {"m_Switch": "nowhere"}})",
        R"({"object": "bulb", "type": "Switch", "fields": {}})",
        R"({"object": "shade", "type": "Lamp", "fields": {}})",
        R"({"type": "Lamp", "fields": "bright"})",
    };
    const std::string plain = R"({"template": "Props/DeskLamp"})";
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        const std::string faulty = std::string(R"({"template": "Props/DeskLamp", "overrides": [)") + fault + "]}";
        std::string first;
        for (int placing = 0; placing < 3; ++placing) {
            std::string objects;
            // For placing 2 the file holds two plain entries and then the faulty one, at
            // /objects/2.
            for (int i = 0; i < placing; ++i) objects += plain + ", ";
            content.Write("scenes/Bad.json", R"({"objects": [)" + objects + faulty + "]}");
            auto world = MakeWorld();
            auto operation = Testing::LoadScene(*world, "Bad");
            ASSERT_TRUE(operation->IsDone() && operation->Failed()) << "placing " << placing;
            // The pointer names the faulty entry; the rest of the message is the same.
            std::string error = operation->Error();
            // The entry's index is the one part allowed to differ: /objects/0/ and /objects/2/
            // both turn into /objects/N/, and the remaining text can be compared whole.
            const std::string at = "/objects/" + std::to_string(placing) + "/";
            const auto pointer = error.find(at);
            ASSERT_NE(pointer, std::string::npos) << error;
            error.replace(pointer, at.size(), "/objects/N/");
            if (placing == 0) first = error;
            EXPECT_EQ(error, first) << "placing " << placing;
            world->Frames(1);
            EXPECT_EQ(world->World().ObjectCount(), 0u) << "a failed load leaves nothing behind";
        }
    }
}

// Building this template alone, to keep it for copying, cannot succeed because "bright" is not a
// number. The loader must then go on applying each entry's override to the template before
// building, and not report the template as faulty.
TEST_F(ContentObjects, ATemplateThatOnlyBuildsWithItsOverridesIsPlacedAgainAsBefore) {
    // The template's own brightness is of the wrong kind; every placing gives it one.
    content.Write("templates/Props/Odd.json", R"({"name": "Odd", "components": [{"type": "Lamp", "fields": {
        "m_Brightness": "bright", "m_Label": "odd"}}]})");
    content.Write("scenes/Room.json", R"({"objects": [
        {"template": "Props/Odd", "overrides": [{"type": "Lamp", "fields": {"m_Brightness": 1}}]},
        {"template": "Props/Odd", "overrides": [{"type": "Lamp", "fields": {"m_Brightness": 2}}]},
        {"template": "Props/Odd", "overrides": [{"type": "Lamp", "fields": {"m_Brightness": 3}}]}
    ]})");
    auto world = MakeWorld();
    auto operation = Testing::LoadScene(*world, "Room");
    ASSERT_TRUE(operation->IsDone() && !operation->Failed()) << operation->Error();
    // Collected in the world's object order, which has to follow the file, so 1, 2, 3 also shows
    // that each entry got its own override.
    std::vector<float> brightness;
    for (const auto& object : world->World().Objects())
        if (object->Name() == "Odd") brightness.push_back(LampOf(object.get()).m_Brightness);
    EXPECT_EQ(brightness, (std::vector<float>{1, 2, 3}));
}

// Building A leads to B, whose child asks for A again, which would nest without end. The error is
// pinned on the entry that closes the circle, in B.json, and the caller gets null.
TEST_F(ContentObjects, ATemplateThatContainsItselfIsAnError) {
    content.Write("templates/Loop/A.json", R"({"children": [{"template": "Loop/B"}]})");
    content.Write("templates/Loop/B.json", R"({"children": [{"template": "Loop/A"}]})");
    auto world = MakeWorld();
    EXPECT_EQ(Instantiate(world->World(), TemplateRef{"Loop/A"}), nullptr);
    EXPECT_TRUE(world->Logged("B.json at /children/0/template: the template 'Loop/A' contains itself"));
    world->Frames(1);
    EXPECT_EQ(world->World().ObjectCount(), 0u);
}

TEST_F(ContentObjects, InstantiatedTemplateIsResolvedBeforeItWakesAtTheGivenPose) {
    auto world = MakeWorld();
    SceneObject& holder = world->Create("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});

    // The position is in world space: under a holder at (10, 0, 0), the point (10, 5, 0) becomes
    // the local (0, 5, 0). The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
    SceneObject* lamp = Instantiate(world->World(), TemplateRef{"Props/DeskLamp"}, glm::vec3(10, 5, 0),
                                    glm::quat(1, 0, 0, 0), &holder.GetTransform());
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Name(), "DeskLamp(Clone)");
    EXPECT_EQ(lamp->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(Near(lamp->GetTransform().LocalPosition(), {0, 5, 0}));
    Lamp& root = LampOf(lamp);
    EXPECT_EQ(root.m_createdCount, 1);
    EXPECT_TRUE(root.m_twinSetAtCreation);
    EXPECT_TRUE(lamp->ActiveInHierarchy());

    SceneObject* second = Instantiate(world->World(), TemplateRef{"Props/DeskLamp"});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(LampOf(second).m_Twin.Get(), root.m_Twin.Get()) << "each instance has its own parts";
    // There is no operation to carry an error here, unlike in a scene load: the caller gets null
    // and the reason goes to the log.
    EXPECT_EQ(Instantiate(world->World(), TemplateRef{"Props/Nothing"}), nullptr);
    EXPECT_TRUE(world->Logged("cannot build the template 'Props/Nothing'"));
}

// Copies after the first are made from what the first build was before it woke: nothing the live
// first copy became leaks into them, and each one's references point into itself.
TEST_F(ContentObjects, LaterInstancesOfATemplateStartAsTheFirstDid) {
    // Holds much that a copy could lose: a disabled component, an inactive child, a partly given
    // scale, links in both directions, a wire to its own root, an asset, a template name and a
    // nested template.
    content.Write("templates/Props/Lantern.json", R"({
        "id": "root", "name": "Lantern", "tag": "Light", "layer": 3,
        "components": [{"type": "Lamp", "fields": {"m_Brightness": 2, "m_Label": "lantern", "m_Twin": "wick",
                                                   "m_Wires": ["wick", "root"], "m_Settings": "Warm",
                                                   "m_Spark": "Fx/Spark"}},
                       {"type": "Switch", "enabled": false}],
        "children": [{"id": "wick", "name": "Wick", "active": false, "transform": {"position": {"y": 1}, "scale": {"x": 2}},
                      "components": [{"type": "Lamp", "fields": {"m_Twin": "root", "m_Glow": {"m_Radius": 5}}}]},
                     {"name": "Shade", "children": [{"template": "Props/DeskLamp"}]}]
    })");
    auto world = MakeWorld();
    SceneObject* first = Instantiate(world->World(), TemplateRef{"Props/Lantern"});
    ASSERT_NE(first, nullptr);
    Lamp& firstLamp = LampOf(first);
    // Alters the live first instance in its fields, list, enabled state, active state and child
    // position. Each change has an expectation in the loop below that would fail if copies were
    // taken from the live object.
    firstLamp.m_Brightness = 9;
    firstLamp.m_Label = "changed";
    firstLamp.m_Wires.clear();
    first->GetComponent<Switch>()->SetEnabled(true);
    SceneObject& firstWick = first->GetTransform().Child(0)->Owner();
    firstWick.SetActive(true);
    firstWick.GetTransform().SetLocalPosition({4, 4, 4});
    world->Frames(1);

    // The second round shows that making a copy does not alter what copies are made from.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SceneObject* copy = Instantiate(world->World(), TemplateRef{"Props/Lantern"}, glm::vec3(0, 0, 7),
                                        glm::quat(1, 0, 0, 0));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "Lantern(Clone)");
        EXPECT_EQ(copy->Tag(), "Light");
        EXPECT_EQ(copy->Layer(), 3);
        EXPECT_TRUE(Near(copy->GetTransform().Position(), {0, 0, 7}));
        Lamp& lamp = LampOf(copy);
        EXPECT_EQ(lamp.m_Brightness, 2);
        EXPECT_EQ(lamp.m_Label, "lantern");
        EXPECT_EQ(lamp.m_createdCount, 1);
        EXPECT_TRUE(lamp.m_twinSetAtCreation);
        EXPECT_FALSE(copy->GetComponent<Switch>()->Enabled());
        ASSERT_EQ(copy->GetTransform().ChildCount(), 2u);
        SceneObject& wick = copy->GetTransform().Child(0)->Owner();
        EXPECT_EQ(wick.Name(), "Wick");
        EXPECT_FALSE(wick.ActiveSelf());
        EXPECT_TRUE(Near(wick.GetTransform().LocalPosition(), {0, 1, 0}));
        // The template gives x alone; the missing axes of a scale are 1, not 0.
        EXPECT_TRUE(Near(wick.GetTransform().LocalScale(), {2, 1, 1}));
        EXPECT_EQ(lamp.m_Twin.Get(), wick.GetComponent<Lamp>());
        EXPECT_EQ(wick.GetComponent<Lamp>()->m_Twin.Get(), &lamp);
        EXPECT_EQ(wick.GetComponent<Lamp>()->m_Glow.m_Radius, 5);
        ASSERT_EQ(lamp.m_Wires.size(), 2u);
        EXPECT_EQ(lamp.m_Wires[0].Get(), &wick);
        EXPECT_EQ(lamp.m_Wires[1].Get(), copy);
        ASSERT_NE(lamp.m_Settings.Get(), nullptr);
        EXPECT_EQ(lamp.m_Settings->m_Watts, 40);
        EXPECT_EQ(lamp.m_Spark.name, "Fx/Spark");
        // The template inside, with its own references inside it.
        SceneObject& shade = copy->GetTransform().Child(1)->Owner();
        ASSERT_EQ(shade.GetTransform().ChildCount(), 1u);
        SceneObject& desk = shade.GetTransform().Child(0)->Owner();
        // The (Clone) suffix goes to the root of the copy; a nested template keeps its name as
        // written.
        EXPECT_EQ(desk.Name(), "DeskLamp");
        ASSERT_EQ(desk.GetTransform().ChildCount(), 1u);
        EXPECT_EQ(LampOf(&desk).m_Twin.Get(), desk.GetTransform().Child(0)->Owner().GetComponent<Lamp>());
        EXPECT_EQ(LampOf(&desk).m_Label, "desk");
    }
    EXPECT_EQ(firstLamp.m_Twin.Get(), firstWick.GetComponent<Lamp>()) << "the first copy is untouched";
}

// Copies an object built in code, with no template behind it. References are treated by where they
// lead: child and childLamp lie in the copied tree and are replaced by their copies, while outside
// does not and stays the same object.
TEST_F(ContentObjects, CopyOfALiveObjectPointsItsInternalReferencesIntoTheCopy) {
    auto world = MakeWorld();
    SceneObject& outside = world->Create("Outside");
    SceneObject& source = world->Create("Source");
    source.SetTag("Light");
    source.SetLayer(3);
    SceneObject& child = world->Create("Child", &source.GetTransform());
    child.GetTransform().SetLocalPosition({0, 2, 0});
    // An inactive child still has to be copied, stay inactive and be found when references are
    // redirected.
    child.SetActive(false);
    Lamp& lamp = source.AddComponent<Lamp>();
    Lamp& childLamp = child.AddComponent<Lamp>();
    lamp.m_Brightness = 4;
    lamp.m_Twin = &childLamp;
    lamp.m_Switch = outside;
    // One list with both kinds of target, so each element has to be decided by itself.
    lamp.m_Wires = {child, outside};
    lamp.m_Glow.m_Radius = 6;
    childLamp.SetEnabled(false);

    SceneObject* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Source(Clone)");
    EXPECT_EQ(copy->Tag(), "Light");
    EXPECT_EQ(copy->Layer(), 3);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
    SceneObject& copiedChild = copy->GetTransform().Child(0)->Owner();
    EXPECT_FALSE(copiedChild.ActiveSelf());
    EXPECT_TRUE(Near(copiedChild.GetTransform().LocalPosition(), {0, 2, 0}));
    Lamp& copied = LampOf(copy);
    EXPECT_EQ(copied.m_Brightness, 4);
    EXPECT_EQ(copied.m_Glow.m_Radius, 6);
    EXPECT_EQ(copied.m_Twin.Get(), copiedChild.GetComponent<Lamp>());
    EXPECT_FALSE(copiedChild.GetComponent<Lamp>()->Enabled());
    EXPECT_EQ(copied.m_Switch.Get(), &outside);
    ASSERT_EQ(copied.m_Wires.size(), 2u);
    EXPECT_EQ(copied.m_Wires[0].Get(), &copiedChild);
    EXPECT_EQ(copied.m_Wires[1].Get(), &outside);
    EXPECT_EQ(lamp.m_Twin.Get(), &childLamp) << "the source is untouched";
}

}  // namespace
}  // namespace Engine::ContentTest
