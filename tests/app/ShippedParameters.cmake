# shipped_parameters_with(FIELD VALUE): writes ${WORK_DIR}/remote.json holding the remote
# Parameters record of the shipped content with one field changed (so that nothing else changes),
# and appends --remote-config with it to the caller's `extra`. Needs CONTENT, WORK_DIR, keySuffix.
function(shipped_parameters_with field value)
  file(READ "${CONTENT}/Programming/Assets/Data/RemoteVariables.json" asset)
  string(JSON parameters GET "${asset}" fields m_Parameters)
  string(JSON parameters SET "${parameters}" ${field} ${value})
  string(REPLACE "\\" "\\\\" parameters "${parameters}")
  string(REPLACE "\"" "\\\"" parameters "${parameters}")
  string(REPLACE "\n" " " parameters "${parameters}")
  file(WRITE "${WORK_DIR}/remote.json" "{\"Parameters_${keySuffix}\": \"${parameters}\"}")
  set(extra ${extra} --remote-config "${WORK_DIR}/remote.json" PARENT_SCOPE)
endfunction()
