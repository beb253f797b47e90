/*
 * Checks how colliders turn their own sizes, centre and the transform's scale and rotation into a
 * shape in the world. Rays fired along +Z measure where the near surface lies. A second test moves
 * a static collider through its parent and itself, and a third checks the field names that the
 * type registry holds for each component.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// The eight corners of a cube 2 wide, in no face order and without triangles; the convex hull has
// to be built from the points alone.
std::vector<glm::vec3> CubeCorners() {
    std::vector<glm::vec3> corners;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) corners.emplace_back(x, y, z);
    return corners;
}

// Each shape stands at z 10 with a scale; a ray along +Z from the origin must meet its near
// surface where the world scale puts it.
TEST(PhysicsShapes, WorldScaleAndCentreShapeTheCollider) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        glm::vec3 eulerDegrees;
        std::function<void(SceneObject&)> add;
        float distance;
    };
    // Expected distance is 10 less the shape's scaled reach towards the ray. The off-centre box
    // has its centre scaled too: 10 - 2 - 1 = 7. The turned box shows its depth of 1, not its
    // length of 4. The sphere grows by the largest axis, 0.5 * 3 = 1.5. The stretched capsule
    // keeps its radius, since the scale along its axis changes only the length, while scale across
    // the axis doubles the radius to 1.
    const Case cases[] = {
        {"box", {2, 2, 2}, {0, 0, 0}, [](SceneObject& o) { o.AddComponent<BoxCollider>(); }, 9.0f},
        {"box off centre", {1, 1, 2}, {0, 0, 0},
         [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Center = {0, 0, -1}; }, 7.0f},
        {"turned box", {1, 1, 1}, {0, 90, 0},
         [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = {1, 1, 4}; }, 9.5f},
        {"sphere takes the largest axis", {1, 3, 1}, {0, 0, 0}, [](SceneObject& o) { o.AddComponent<SphereCollider>(); },
         8.5f},
        {"capsule along Z", {1, 1, 1}, {0, 0, 0},
         [](SceneObject& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             // Height includes the round ends, so the capsule reaches 4 / 2 = 2 towards the ray,
             // not 2 plus the radius.
             c.m_Height = 4;
             c.m_Direction = CapsuleAxis::Z;
         },
         8.0f},
        {"capsule along X, stretched", {3, 1, 1}, {0, 0, 0},
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>().m_Direction = CapsuleAxis::X; }, 9.5f},
        {"capsule radius scaled across", {1, 1, 2}, {0, 0, 0}, [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         9.0f},
        {"convex hull", {1, 1, 3}, {0, 0, 0}, [](SceneObject& o) { o.AddComponent<MeshCollider>().SetMesh(CubeCorners()); },
         7.0f},
        {"triangle mesh", {2, 2, 2}, {0, 0, 0},
         [](SceneObject& o) {
             auto& mesh = o.AddComponent<MeshCollider>();
             mesh.m_Convex = false;
             // A flat square at local z -1, which the scale puts at 10 - 2 = 8. By the right-hand
             // rule both triangles face +Z, away from the ray, yet the hit must report a normal
             // facing it.
             mesh.SetMesh({{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, {0, 1, 2, 0, 2, 3});
         },
         8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        SceneObject& object = world.Create("Shape");
        object.GetTransform().SetPosition({0, 0, 10});
        object.GetTransform().SetLocalScale(c.scale);
        object.GetTransform().SetEulerAngles(c.eulerDegrees);
        c.add(object);
        // No step has run, so the ray must already see the collider with the fields set after it
        // was added.
        const auto hit = world.Runtime().GetPhysics().Raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.02f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
}

TEST(PhysicsShapes, StaticCollidersFollowTheirTransform) {
    Testing::TestWorld world;
    SceneObject& parent = world.Create("Parent");
    SceneObject& wall = world.Create("Wall", &parent.GetTransform());
    wall.GetTransform().SetLocalPosition({0, 0, 10});
    wall.AddComponent<BoxCollider>();
    PhysicsWorld& physics = world.Runtime().GetPhysics();
    ASSERT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 9.5f, 1e-3f);

    parent.GetTransform().SetPosition({0, 0, -4});
    parent.GetTransform().SetLocalScale({1, 1, 2});
    // This step brings the static wall along after its parent moved.
    world.Frames(1);
    // The parent's scale moves the child to z -4 + 20 and makes it 2 deep.
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 15.0f, 1e-3f);

    // Under the parent's scale local z 3 becomes -4 + 6 = 2, and half the depth of 2 leaves the
    // face at 1.
    wall.GetTransform().SetLocalPosition({0, 0, 3});
    physics.SyncTransforms();
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 1.0f, 1e-3f) << "synced without a step";
}

// Content files create these types by name and set these fields.
TEST(PhysicsShapes, ComponentsAreRegisteredWithTheirFields) {
    const std::vector<std::string_view> collider{"m_IsTrigger", "m_Center"};
    // Puts the fields shared by colliders ahead of the type's own. Order matters, as the lists are
    // compared element by element.
    const auto with = [&](std::initializer_list<std::string_view> own) {
        auto names = collider;
        names.insert(names.end(), own);
        return names;
    };
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"BoxCollider", with({"m_Size"})},
        {"SphereCollider", with({"m_Radius"})},
        {"CapsuleCollider", with({"m_Radius", "m_Height", "m_Direction"})},
        {"MeshCollider", with({"m_Convex", "m_Points", "m_Triangles"})},
        {"RigidBody", {"m_Mass", "m_Drag", "m_AngularDrag", "m_UseGravity", "m_IsKinematic", "m_Constraints"}},
    };
    for (const auto& [name, fields] : cases) {
        SCOPED_TRACE(name);
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->FieldNames(), fields);
    }
}

}  // namespace
