/*
 * Declares the probe's settings, its public results and the private raw hits they are built from.
 * Set the shape, the schedule and m_CastMultiple, let the engine callbacks or a direct call run
 * Cast, then read the records. They describe the moment of the last cast and do not follow the
 * scene in between.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Tarnel::Plugins::Raycaster {

// A probe that casts a line, a box or a sphere from its transform along its forward axis on a
// schedule, and keeps what it hit as plain records for other components to read.
class Raycaster : public Engine::Component {
public:
    // Manual still runs from the frame callback, but on the probe's own timer instead of on each
    // frame.
    enum class UpdateMethod : std::int32_t { EveryFrame = 0, EveryPhysicsStep = 1, AfterFrame = 2, Manual = 3 };
    // Any value other than Box or Sphere is cast as a line.
    enum class Type : std::int32_t { Line = 0, Box = 1, Sphere = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateMethod, EveryFrame, EveryPhysicsStep, AfterFrame, Manual)
    BOOST_DESCRIBE_NESTED_ENUM(Type, Line, Box, Sphere)

    struct SphereCastSettings {
        float m_Radius = 0.5f;
        BOOST_DESCRIBE_CLASS(SphereCastSettings, (), (m_Radius), (), ())
    };
    struct BoxCastSettings {
        glm::vec3 m_Extens{1.0f};  // full size of the box
        glm::quat m_Orientation{1.0f, 0.0f, 0.0f, 0.0f};  // kept for the designer; the cast is axis-aligned
        BOOST_DESCRIBE_CLASS(BoxCastSettings, (), (m_Extens, m_Orientation), (), ())
    };
    // Holds the object through a handle, so the record can outlast it; point and distance stay as
    // measured at the cast.
    struct HitObject {
        Engine::Handle<Engine::SceneObject> m_Transform;
        glm::vec3 m_Point{0.0f};
        float m_Distance = 0.0f;
    };

    Engine::Color m_RayColor = Engine::Color::White();
    Engine::Color m_RayHitColor = Engine::Color::White();
    Engine::Color m_OriginColor = Engine::Color::White();
    Engine::Color m_DirectionColor = Engine::Color::White();
    UpdateMethod m_UpdateMethod = UpdateMethod::EveryFrame;
    // Least time gathered between casts, read only under Manual; at 0 a cast runs on each frame.
    float m_UpdateTimeStep = 0.0f;
    Engine::LayerMask m_HitLayers = Engine::LayerMask::Everything();
    std::vector<std::string> m_HitTags;
    float m_MaxDistance = 10.0f;
    float m_OriginDirectionGizmoSize = 0.1f;
    Type m_Type = Type::Line;
    // Set, a cast gathers a list of hits; clear, it keeps at most one, and only if its tag is in
    // m_HitTags.
    bool m_CastMultiple = true;
    SphereCastSettings m_SphereCastSettings;
    BoxCastSettings m_BoxCastSettings;
    // Results of the last cast.
    std::vector<HitObject> m_HitObjects;
    // Empty when the last cast gave no record. With m_CastMultiple set it is a copy of the first
    // entry in m_HitObjects.
    std::optional<HitObject> m_HitObject;

    // Can also be called directly for a result outside the schedule; this does not restart the
    // Manual timer.
    void Cast();
    void CastRay();
    void CastSphere();
    void CastBox();
    void UpdateHitObjects();

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    BOOST_DESCRIBE_CLASS(Raycaster, (Engine::Component),
                         (m_RayColor, m_RayHitColor, m_OriginColor, m_DirectionColor, m_UpdateMethod,
                          m_UpdateTimeStep, m_HitLayers, m_HitTags, m_MaxDistance, m_OriginDirectionGizmoSize, m_Type,
                          m_CastMultiple, m_SphereCastSettings, m_BoxCastSettings),
                         (), ())

private:
    static HitObject ToHitObject(const Engine::RaycastHit& hit);
    bool HasHitTag(const Engine::RaycastHit& hit) const;

    // Raw engine hits. A cast refreshes either the list or the single hit, and m_CastMultiple must
    // be the same for the query and the conversion that follows it.
    std::vector<Engine::RaycastHit> HitObjects;
    std::optional<Engine::RaycastHit> HitObj;
    // Time gathered since the last scheduled Manual cast. It starts at 0, so with a positive step
    // the first cast has to wait.
    float ManualUpdateTime = 0.0f;
};

}  // namespace Tarnel::Plugins::Raycaster
