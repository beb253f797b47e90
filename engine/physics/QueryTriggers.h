#pragma once

namespace Engine {

// Whether a query reports trigger colliders. Queries hit triggers unless told otherwise: bullets
// must hit the trigger volumes of gates.
enum class QueryTriggers { Collide, Ignore };

}  // namespace Engine
