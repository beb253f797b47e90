#pragma once

namespace Engine {

// Whether a query reports trigger colliders. Queries hit triggers unless told otherwise: bullets
// must hit the trigger volumes of gates. Only reports triggers alone, for a sweep that looks for
// the volumes it crossed and has no use for the solid ground it stands on.
enum class QueryTriggers { Collide, Ignore, Only };

}  // namespace Engine
