/*
 * Fills spline components from literal JSON and checks the values that arrive, so a renamed field
 * or a changed enum number shows up here. The helper finds a component's type info in the registry
 * and hands it one JSON layer; the test then reads a track, the road built on it and a follower.
 * Road and spline share one object, which is how the road gets its curve.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/ContentReader.h"
#include "engine/data/ContentReferences.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/spline/SplineExtrusion.h"
#include "engine/spline/SplineFollower.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Reads `fields` into `target` the way a scene file's component entry is read.
void ReadFields(Component& target, const char* fields) {
    const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(typeid(target)));
    ASSERT_NE(info, nullptr) << target.TypeName() << " is not registered";
    const nlohmann::json json = nlohmann::json::parse(fields);
    const std::string file = "Level1.json";
    ContentReferences references;
    ContentReader reader(file, references, nullptr);
    // The layer keeps pointers to the JSON and the reader, so both must stay alive until
    // ReadFields returns.
    const JsonLayer layer{&json, &reader};
    info->ReadFields(target, std::span(&layer, 1));
}

TEST(SplineContent, TrackPiecesAreReadFromTheirContentFields) {
    Testing::TestWorld world;
    SceneObject& track = world.Create("Track");
    auto& spline = track.AddComponent<Spline>();
    ReadFields(spline, R"({"m_Points": [{"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 4},
                                        {"x": 0, "y": 0, "z": 8}, {"x": 0, "y": 0, "z": 12}],
                          "m_Type": 1, "m_Closed": false, "m_SamplesPerSegment": 16})");
    EXPECT_EQ(spline.m_Type, SplineType::Bezier);
    EXPECT_NEAR(spline.Length(), 12.0f, 1e-4f);

    auto& road = track.AddComponent<SplineExtrusion>();
    ReadFields(road, R"({"m_Shape": 0, "m_Width": 6, "m_Thickness": 0.5, "m_Offset": {"x": 0, "y": -0.1},
                        "m_ClipStart": 0, "m_ClipEnd": 0.5, "m_RingSpacing": 2})");
    // Half of the 12-long track is 6 units; a ring every 2 units makes 4 rings, and a slab with
    // thickness has 8 vertices in each.
    EXPECT_EQ(road.Mesh().positions.size(), 8u * 4u);

    auto& follower = world.Create("Runner").AddComponent<SplineFollower>();
    ReadFields(follower, R"({"m_Follow": true, "m_FollowSpeed": 6, "m_Direction": 1, "m_MotionOffset": {"x": 1, "y": 0},
                            "m_Percent": 0.5, "m_EndBehaviour": 1, "m_ConnectionBehaviour": 1})");
    EXPECT_EQ(follower.m_Direction, SplineFollower::Direction::Backward);
    EXPECT_EQ(follower.m_ConnectionBehaviour, SplineFollower::ConnectionBehaviour::Random);
    EXPECT_EQ(follower.m_Percent, 0.5);
}

}  // namespace
