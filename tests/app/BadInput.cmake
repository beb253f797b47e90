# Starts the game with bad flags and bad settings files: each must stop it with a message naming
# the flag (or the file and the key), exit code 2, and no data folder created.
#   cmake -DGAME=<mudrunner> -DWORK_DIR=<folder> -P BadInput.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(dataDir "${WORK_DIR}/data")
file(WRITE "${WORK_DIR}/typo.json" "{\"sdk\": {\"remoteConfigURL\": \"http://127.0.0.1/config\"}}")
file(WRITE "${WORK_DIR}/type.json" "{\"sdk\": {\"remoteConfigTimeoutSeconds\": \"3\"}}")
file(WRITE "${WORK_DIR}/broken.json" "{\"sdk\": ")
file(WRITE "${WORK_DIR}/section.json" "{\"skd\": {}}")
string(REPEAT "[" 100000 deepOpen)
string(REPEAT "]" 100000 deepClose)
file(WRITE "${WORK_DIR}/deep.json" "{\"sdk\": ${deepOpen}${deepClose}}")
file(WRITE "${WORK_DIR}/huge.json" "{\"sdk\": {\"remoteConfigTimeoutSeconds\": 1e999}}")
file(WRITE "${WORK_DIR}/long.json" "{\"sdk\": {\"remoteConfigTimeoutSeconds\": 1e308}}")
file(WRITE "${WORK_DIR}/ftp.json" "{\"sdk\": {\"remoteConfigUrl\": \"ftp://127.0.0.1/config\"}}")

# <arguments>|<what the log must say>
set(cases
  "--levels -1|--levels: expected a whole number of levels, 0 or more, got '-1'"
  "--levels 2.5|--levels: expected a whole number of levels, 0 or more, got '2.5'"
  "--levels 3|--levels 3: a headless game waits at tap to play, so no level would end. add --autoplay"
  "--content ${WORK_DIR}/no-content|--content: Directory does not exist: .*no-content"
  "--fixed-dt 0|--fixed-dt: expected a frame time in seconds, above 0 and at most 1, got '0'"
  "--no-such-flag|--no-such-flag"
  "--settings ${WORK_DIR}/missing.json|--settings: File does not exist: .*missing.json"
  "--remote-url ftp://127.0.0.1/config|--remote-url: expected an http:// or https:// URL"
  "--remote-config ${WORK_DIR}/typo.json --remote-url http://127.0.0.1/config|--remote-config excludes --remote-url"
  "--settings ${WORK_DIR}/typo.json|typo.json: /sdk/remoteConfigURL: unknown setting"
  "--settings ${WORK_DIR}/type.json|type.json: /sdk/remoteConfigTimeoutSeconds: expected a positive number"
  "--settings ${WORK_DIR}/broken.json|broken.json: not valid JSON"
  "--settings ${WORK_DIR}/section.json|section.json: /skd: unknown setting"
  "--settings ${WORK_DIR}/deep.json|deep.json: not valid JSON: lists and objects nested deeper than 128 levels"
  "--settings ${WORK_DIR}/huge.json|huge.json: not valid JSON: a number beyond the range of a double"
  "--settings ${WORK_DIR}/long.json|long.json: /sdk/remoteConfigTimeoutSeconds: expected a positive number of seconds, at most 300"
  "--settings ${WORK_DIR}/ftp.json|ftp.json: /sdk/remoteConfigUrl: expected an http:// or https:// URL")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 arguments)
  list(GET parts 1 expectedLog)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  execute_process(COMMAND "${GAME}" --headless --data-dir "${dataDir}" ${arguments}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE log TIMEOUT 30)
  if(NOT result EQUAL 2)
    message(SEND_ERROR "${arguments}: exit code ${result}, expected 2:\n${log}")
  elseif(NOT log MATCHES "${expectedLog}")
    message(SEND_ERROR "${arguments}: the message does not say \"${expectedLog}\":\n${log}")
  endif()
  if(EXISTS "${dataDir}")
    message(SEND_ERROR "${arguments}: the data folder was created")
    file(REMOVE_RECURSE "${dataDir}")
  endif()
endforeach()
