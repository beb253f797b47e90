#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"

namespace Tarnel::Game {

// Keeps a weapon spawn point beside the runner as it steers: near the middle of the track the
// point keeps its own lateral offset; towards either edge (x = -15 or +15) the points close in
// on the runner so that the weapons stay on the track.
class WeaponPointPositioner : public Engine::Component {
public:
    static constexpr float kTrackHalfWidth = 15.0f;
    static constexpr float kMiddleBand = 2.0f;  // |x| up to this keeps the plain offset

    float m_Offset = 0.0f;  // the point's local x, taken at start

    // The point's world x for the runner's world x and a lateral offset.
    static float PointX(float runnerX, float offset);

    void OnStart() override;
    void OnPhysicsStep() override;

    BOOST_DESCRIBE_CLASS(WeaponPointPositioner, (Engine::Component), (m_Offset), (), ())
};

}  // namespace Tarnel::Game
