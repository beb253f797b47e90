# Runs the game headless for LEVELS levels on the shipped content with a fresh data folder, then
# checks what a player's device would hold: the save file's level index and the analytics file's
# level start and completion reports in order. With CORRUPT_SAVE the run starts from a broken
# save file, which must be reported and kept aside while the game still plays.
#   cmake -DGAME=<mudrunner> -DDATA_DIR=<folder> -DLEVELS=<n> [-DCORRUPT_SAVE=ON] -P LevelRun.cmake

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(CORRUPT_SAVE)
  file(WRITE "${DATA_DIR}/data.json" "{\"m_CurrentLevelIndex\": 7,")
endif()

execute_process(COMMAND "${GAME}" --headless --levels ${LEVELS} --data-dir "${DATA_DIR}" --seed 1
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE log TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game exited with ${result}:\n${log}")
endif()

if(CORRUPT_SAVE)
  if(NOT log MATCHES "Player Data Corrupted")
    message(FATAL_ERROR "a corrupted save was not reported:\n${log}")
  endif()
  if(NOT EXISTS "${DATA_DIR}/data.json.corrupt")
    message(FATAL_ERROR "the corrupted save was not kept aside")
  endif()
endif()

file(READ "${DATA_DIR}/data.json" save)
string(JSON index GET "${save}" m_CurrentLevelIndex)
if(NOT index EQUAL LEVELS)
  message(FATAL_ERROR "data.json holds level index ${index}, expected ${LEVELS}:\n${save}")
endif()

file(STRINGS "${DATA_DIR}/analytics.jsonl" lines)
set(seen "")
foreach(line IN LISTS lines)
  string(JSON service GET "${line}" service)
  if(service STREQUAL "publisher")
    string(JSON event GET "${line}" event)
    if(event STREQUAL "level_started" OR event STREQUAL "level_completed")
      string(JSON level GET "${line}" level)
      list(APPEND seen "${event}:${level}")
    endif()
  endif()
endforeach()
set(expected "")
foreach(level RANGE 1 ${LEVELS})
  list(APPEND expected "level_started:${level}" "level_completed:${level}")
endforeach()
if(NOT seen STREQUAL expected)
  message(FATAL_ERROR "analytics level reports:\n  ${seen}\nexpected:\n  ${expected}")
endif()
