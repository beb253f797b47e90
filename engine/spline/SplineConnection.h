#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/reflect/FieldNote.h"

namespace Engine {

class Spline;

// A way from one spline onto another: where it leaves this spline and where it lands on the
// other, both as relative positions. Leaving at 1 is the way on from this spline's end; a way
// that leaves earlier branches off the middle (a side road that leaves the track and joins it
// again further on is two of them: the track's way onto the road, and the road's way back
// from its end onto the track).
struct SplineConnection {
    Handle<Spline> m_Spline;
    double m_Leave = 1.0;
    ENGINE_NOTE(SplineConnection, m_Leave, "relative position on this spline where the way leaves it; 1 is its end", "0..1")
    double m_Join = 0.0;
    ENGINE_NOTE(SplineConnection, m_Join, "relative position on the connected spline where the follower goes on", "0..1")

    bool LeavesFromEnd() const { return m_Leave >= 1.0; }
};
BOOST_DESCRIBE_STRUCT(SplineConnection, (), (m_Spline, m_Leave, m_Join))

}  // namespace Engine
