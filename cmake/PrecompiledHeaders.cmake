# The heavy library headers nearly every file includes, compiled once per target. This roughly
# halves a clean build, which is what CI and a fresh checkout pay.
set(MR_PRECOMPILED_HEADERS
  <algorithm> <cstdint> <filesystem> <functional> <memory> <optional> <string> <string_view>
  <unordered_map> <vector>
  <boost/describe.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(mr_precompile target)
  target_precompile_headers(${target} PRIVATE ${MR_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
