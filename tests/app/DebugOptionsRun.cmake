# A tester's debug options from the command line, headless from an empty data folder: the coins
# set and a jump to level 3 (the game restarts from boot there, the save holding the jump), after
# which the bot plays that level; an action that presses the interface (a rewarded test video)
# waits for it to load; then a bad option is refused with exit code 2 before anything
# is written.
#   cmake -DGAME=<mudrunner> -DDATA_DIR=<folder> -P DebugOptionsRun.cmake

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake)
run_game(300 0 "Debug option 'Load Level' run" log "${GAME}" --headless --autoplay --levels 1 --data-dir "${DATA_DIR}"
         --seed 1 --debug-option "Game Settings/Coin Amount=50000" --debug-option "Game Settings/Current Level=3"
         --debug-option "Game Settings/Load Level")
file(READ "${DATA_DIR}/analytics.jsonl" reports)
if(NOT reports MATCHES "\"event\":\"level_started\",\"level\":3")
  message(FATAL_ERROR "the jump did not start level 3:\n${reports}")
endif()
if(reports MATCHES "\"event\":\"level_started\",\"level\":1[,}]")
  message(FATAL_ERROR "level 1 started although the game jumped to level 3:\n${reports}")
endif()
file(READ "${DATA_DIR}/data.json" save)
string(JSON index GET "${save}" m_CurrentLevelIndex)
if(NOT index EQUAL 3)
  message(FATAL_ERROR "after level 3 the saved level index is ${index}, expected 3:\n${save}")
endif()
string(JSON coins GET "${save}" m_Currencies m_Coin m_Value)
if(coins LESS 50000)
  message(FATAL_ERROR "the coins set to 50000 are ${coins}:\n${save}")
endif()

set(pressing "${DATA_DIR}/press")
file(MAKE_DIRECTORY "${pressing}")
run_game(60 0 "Debug option 'Rewarded Test' run" log "${GAME}" --headless --frames 200 --data-dir "${pressing}"
         --debug-option "Ads/Rewarded Test")
file(READ "${pressing}/analytics.jsonl" reports)
if(NOT reports MATCHES "\"event\":\"rw_Test_tap\"")
  message(FATAL_ERROR "the rewarded test video was not asked for:\n${log}\n${reports}")
endif()

set(fresh "${DATA_DIR}/bad")
file(MAKE_DIRECTORY "${fresh}")
foreach(bad "Game Settings/Current Level=0" "Game Settings/Coin Amount=lots" "Fog Settings/Fog Colour=FFFFFF"
            "Light Settings/Light Color=#12345" "Game Settings/Load Level=2")
  run_game(60 2 "--debug-option: " log "${GAME}" --headless --frames 10 --data-dir "${fresh}" --debug-option "${bad}")
  if(EXISTS "${fresh}/data.json")
    message(FATAL_ERROR "a refused option '${bad}' still wrote the save file")
  endif()
endforeach()
