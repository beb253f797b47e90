#pragma once

#include <iosfwd>
#include <string>

namespace SceneRun {

// Prints a registered component's or data asset's fields, one a line, as content writes them:
// name, kind (with enumerator names), unit, note, and whether it is run-time state or read-only.
// Returns the exit code: 0, or 1 when no such type is registered.
int DescribeType(const std::string& name, std::ostream& out, std::ostream& err);

}  // namespace SceneRun
