# The autoplay bot on a level whose only dirty weapon is far too strong for the water jet: the
# runner leaves the mud with nothing to shoot with, so the level fails at "MudExit"; the bot
# taps the failed screen's restart button and the same level starts again, and fails again.
# The level is a fixture scene played from a copy of the shipped content, listed alone in the
# level order through a remote-configuration file.
#   cmake -DGAME=<mudrunner> -DCONTENT=<content folder> -DSCENE=<fixture scene file>
#         -DWORK_DIR=<folder> -DVERSION=<app version> -P NoWeaponLevel.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${CONTENT}/" DESTINATION "${WORK_DIR}/content")
file(COPY "${SCENE}" DESTINATION "${WORK_DIR}/content/scenes")
get_filename_component(level "${SCENE}" NAME_WE)
string(REPLACE "." "_" keySuffix "${VERSION}")
# No offers: with one level a pass every level would open one, and an extra weapon saves the run.
file(WRITE "${WORK_DIR}/remote.json" "{\"LevelOrder_${keySuffix}\": {\"m_LevelList\": [\"${level}\"]},"
                                     " \"Popup_${keySuffix}\": {\"m_PopUpData\": []}}")

execute_process(COMMAND "${GAME}" --headless --autoplay --levels 2 --seed 1 --content "${WORK_DIR}/content"
                        --remote-config "${WORK_DIR}/remote.json" --data-dir "${WORK_DIR}/data"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE log TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game exited with ${result}:\n${log}")
endif()

# In the log, in this order, twice: the failure as the runner leaves the mud, the bot's tap on
# the failed screen's restart button.
set(expectedLog "Left the mud without a weapon[^\n]*\n(.*\n)?[^\n]*\\[Autoplay\\] tapped RestartButton")
if(NOT log MATCHES "${expectedLog}(.*\n)?[^\n]*${expectedLog}")
  message(FATAL_ERROR "the log does not show two failures at the mud's exit, each followed by a tap on "
                      "RestartButton:\n${log}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/LevelReports.cmake)
level_reports("${WORK_DIR}/data/analytics.jsonl" seen)
set(expected "level_started:1;level_failed:1;level_started:1;level_failed:1")
if(NOT seen STREQUAL expected)
  message(FATAL_ERROR "analytics level reports:\n  ${seen}\nexpected the same level started and failed twice:\n  ${expected}")
endif()

file(READ "${WORK_DIR}/data/data.json" save)
string(JSON index GET "${save}" m_CurrentLevelIndex)
if(NOT index EQUAL 0)
  message(FATAL_ERROR "a failed level advanced the saved level index to ${index}:\n${save}")
endif()
