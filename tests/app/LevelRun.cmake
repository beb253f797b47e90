# The autoplay bot plays the game headless for LEVELS levels on the shipped content, then
# checks what a player's device would hold: the save file's level index and coins, and the
# analytics file's level start and completion reports in order. CASE sets up what the run starts from:
#   Fresh                  nothing
#   CorruptSave            a broken save file, which must be reported and kept aside
#   MalformedRemoteRecord  a remote configuration file with one broken record, which must be
#                          reported by key with its parse error (the shipped values are played)
#   SilentRemote           a remote service that accepts connections and never answers, bounded
#                          by the settings' timeout
#   ClosedRemote           a remote service address nobody listens on
#   TrickleRemote          a remote service that answers one byte a second, for ever: the whole
#                          fetch is bounded by the settings' timeout
#   EndlessRemote          a remote service whose answer never ends: the fetch stops at its size cap
#   MissingLevelScene      a level list whose second scene is not shipped: one level is played,
#                          then the game names the scene and stops with exit code 1
#   RewardedAdsFail        settings whose rewarded videos all fail: the levels are played all the same
#   NoAdFill               settings whose ad network never fills: no ad is ever ready
#   SwipeFinish            the remote switch to the swipe variant of the boss finish: the bot
#                          swipes to fire, and every boss is shot down before it arrives
#   cmake -DGAME=<mudrunner> -DREMOTE_STUB=<remote_stub> -DCONTENT=<content folder> -DDATA_DIR=<folder>
#         -DLEVELS=<n> -DCASE=<case> -DVERSION=<app version> -P LevelRun.cmake

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
string(REPLACE "." "_" keySuffix "${VERSION}")
set(command "${GAME}" --headless --autoplay --levels ${LEVELS} --data-dir "${DATA_DIR}" --seed 1)
set(expectedLog "")
set(expectedExit 0)
set(played ${LEVELS})

if(CASE STREQUAL "CorruptSave")
  file(WRITE "${DATA_DIR}/data.json" "{\"m_CurrentLevelIndex\": 7,")
  set(expectedLog "Player Data Corrupted")
elseif(CASE STREQUAL "MalformedRemoteRecord")
  set(remoteConfig "${DATA_DIR}-remote.json")
  file(WRITE "${remoteConfig}" "{\"LevelOrder_${keySuffix}\": {\"m_LevelList\": \"Level_1\"}}")
  list(APPEND command --remote-config "${remoteConfig}")
  set(expectedLog "Remote record LevelOrder_${keySuffix} is malformed \\(at /m_LevelList: expected a list[^\n]*\\); the asset's values are kept")
elseif(CASE MATCHES "^(Silent|Closed|Trickle|Endless)Remote$")
  set(settings "${DATA_DIR}-settings.json")
  file(WRITE "${settings}" "{\"sdk\": {\"remoteConfigTimeoutSeconds\": 2}}")
  string(TOLOWER "${CMAKE_MATCH_1}" stubMode)
  set(command "${REMOTE_STUB}" ${stubMode} -- ${command} --settings "${settings}" --remote-url "{url}")
  if(CASE STREQUAL "EndlessRemote")
    set(expectedLog "Remote configuration http://127.0.0.1:[0-9]+/config sent more than [0-9]+ bytes; every key answers its default")
  elseif(CASE STREQUAL "TrickleRemote")
    set(expectedLog "Remote configuration http://127.0.0.1:[0-9]+/config did not answer within 2000 ms")
  else()
    set(expectedLog "Remote configuration http://127.0.0.1:[0-9]+/config did not answer")
  endif()
elseif(CASE STREQUAL "MissingLevelScene")
  set(remoteConfig "${DATA_DIR}-remote.json")
  file(WRITE "${remoteConfig}" "{\"LevelOrder_${keySuffix}\": {\"m_LevelList\": [\"Level_1\", \"Level_99\"]}}")
  list(APPEND command --remote-config "${remoteConfig}")
  set(expectedLog "Level scene 'Level_99' could not be loaded: [^\n]*Level_99\\.json[^\n]*; the level loop stops")
  set(expectedExit 1)
  set(played 1)
elseif(CASE MATCHES "^(RewardedAdsFail|NoAdFill)$")
  set(settings "${DATA_DIR}-settings.json")
  if(CASE STREQUAL "RewardedAdsFail")
    file(WRITE "${settings}" "{\"sdk\": {\"ads\": {\"appKey\": \"c4e2d9f1a\", \"rewardedOutcome\": \"failed\"}}}")
  else()
    file(WRITE "${settings}" "{\"sdk\": {\"ads\": {\"appKey\": \"c4e2d9f1a\", \"fillRate\": 0}}}")
  endif()
  list(APPEND command --settings "${settings}")
elseif(CASE STREQUAL "SwipeFinish")
  set(WORK_DIR "${DATA_DIR}-swipe")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  include(${CMAKE_CURRENT_LIST_DIR}/ShippedParameters.cmake)
  shipped_parameters_with(m_isFinishSwipe true)
  list(APPEND command ${extra})
elseif(NOT CASE STREQUAL "Fresh")
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake)
run_game(300 "${expectedExit}" "${expectedLog}" log ${command})
if(log MATCHES "c4e2d9f1a")
  message(FATAL_ERROR "the ad SDK's application key was logged")
endif()
if(CASE STREQUAL "SwipeFinish")
  string(REGEX MATCHALL "The fight is over \\(the boss is down\\)" downs "${log}")
  list(LENGTH downs downCount)
  if(downCount LESS LEVELS OR log MATCHES "it reached the character")
    message(FATAL_ERROR "in the swipe variant ${downCount} bosses of ${LEVELS} levels were shot down:\n${log}")
  endif()
endif()
if(CASE STREQUAL "CorruptSave" AND NOT EXISTS "${DATA_DIR}/data.json.corrupt")
  message(FATAL_ERROR "the corrupted save was not kept aside")
endif()

file(READ "${DATA_DIR}/data.json" save)
string(JSON index GET "${save}" m_CurrentLevelIndex)
if(NOT index EQUAL played)
  message(FATAL_ERROR "data.json holds level index ${index}, expected ${played}:\n${save}")
endif()

# The coins the runner picked up and shot out of obstacles are banked level by level.
string(JSON coins GET "${save}" m_Currencies m_Coin m_Value)
if(NOT coins GREATER 0)
  message(FATAL_ERROR "data.json holds no coins after ${LEVELS} levels of play:\n${save}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/LevelReports.cmake)
level_reports("${DATA_DIR}/analytics.jsonl" seen)
set(expected "")
foreach(level RANGE 1 ${played})
  list(APPEND expected "level_started:${level}" "level_completed:${level}")
endforeach()
if(NOT seen STREQUAL expected)
  message(FATAL_ERROR "analytics level reports:\n  ${seen}\nexpected:\n  ${expected}")
endif()
