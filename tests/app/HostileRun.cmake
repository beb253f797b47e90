# Runs the game headless on input a hostile but fair tester would hand it, and checks that it
# neither crashes nor hangs nor loses progress: the exit code, what the log says, and what the data
# folder holds afterwards. CASE names the input:
#   DeepRemoteRecord      a remote record nested 100,000 deep: the record is refused, the rest plays
#   DeepRemoteDocument    a remote document with a value nested 100,000 deep: every key's default
#   HugeNumberRemote      a remote record holding 1e999: the record is refused
#   EmptyLevelList        a remote level list with no level: the shipped list is played
#   EmptySceneName        a remote level list with an empty name: the shipped list is played
#   BootSceneInLevelList  a remote level list naming the boot scene: the shipped list is played
#   FifoSave              data.json is a FIFO: refused at once (exit 2), left as it is
#   FolderInUse           another process holds the data folder: exit 2, nothing written
#   NegativeLevelIndex    a saved index of -5 is played as the first level
#   HighestLevelIndex     a saved index of 2147483647 is read and saved as the highest index
#   HighestCoins          coins at the 64-bit maximum stay at the top when more are earned
#   SecondCorruption      a corrupted save beside one kept from before: both are kept
#   SymlinkedSave         data.json is a link: the file it names is written and the link stays
#   LeftoverTemporary     a temporary left by a save that was killed is removed
#   SaveFails             the save file cannot be written: exit 3, and the log says so
#   ZeroSavePeriod        a remote save period of 0: the game saves at a sane pace, not every frame
#   FastRunner            a remote runner speed of 200: the runner still stops at each finish
#   StopDuringRemoteFetch SIGTERM while the remote fetch waits: the game quits at once, saving
#   InterruptWhilePlaying SIGINT while levels are played: the game quits, saving what it holds
#   SceneIsAFolder        a level scene replaced by a folder: the validator and the game name it
#   EmptyShippedLevelList the shipped level list is empty: exit 1, and the log says why
#   DeepContentAsset      a data asset nested 100,000 deep: the validator and the game name it
#   HugeNumberContentAsset a data asset holding 1e999: the validator and the game name it
#   cmake -DGAME=<mudrunner> -DSCENE_RUN=<mudrunner-scene> -DREMOTE_STUB=<remote_stub>
#         -DCONTENT=<content folder> -DWORK_DIR=<folder> -DCASE=<case> -DVERSION=<app version>
#         -P HostileRun.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
set(dataDir "${WORK_DIR}/data")
file(MAKE_DIRECTORY "${dataDir}")
string(REPLACE "." "_" keySuffix "${VERSION}")
set(levels 2)
set(expectedExit 0)
set(expectedLog "")
set(expectedIndex "")
set(prefix "")
set(extra "")
set(limit 180)  # seconds; a sanitizer build on a loaded machine is slow
string(REPEAT "[" 100000 deepOpen)
string(REPEAT "]" 100000 deepClose)

# A remote configuration file holding one key with the given value (already JSON).
function(remote_file key value)
  file(WRITE "${WORK_DIR}/remote.json" "{\"${key}_${keySuffix}\": ${value}}")
  set(extra --remote-config "${WORK_DIR}/remote.json" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ShippedParameters.cmake)

if(CASE STREQUAL "DeepRemoteRecord")
  remote_file(Parameters "\"${deepOpen}${deepClose}\"")
  set(expectedLog "Remote record Parameters_${keySuffix} is malformed \\(not JSON: lists and objects nested deeper than 128 levels\\); the asset's values are kept")
  set(expectedIndex 2)
elseif(CASE STREQUAL "DeepRemoteDocument")
  remote_file(Parameters "${deepOpen}${deepClose}")
  set(expectedLog "is not valid JSON \\(lists and objects nested deeper than 128 levels\\); every key answers its default")
  set(expectedIndex 2)
elseif(CASE STREQUAL "HugeNumberRemote")
  remote_file(Parameters "\"{\\\"m_RunnerSpeed\\\": 1e999}\"")
  set(expectedLog "Remote record Parameters_${keySuffix} is malformed \\(not JSON: a number beyond the range of a double")
  set(expectedIndex 2)
elseif(CASE STREQUAL "EmptyLevelList")
  remote_file(LevelOrder "{\"m_LevelList\": []}")
  set(expectedLog "Remote record LevelOrder_${keySuffix} cannot be used \\(at /m_LevelList: the level list is empty\\); the asset's values are kept")
  set(expectedIndex 2)
elseif(CASE STREQUAL "EmptySceneName")
  remote_file(LevelOrder "{\"m_LevelList\": [\"Level_1\", \"\"]}")
  set(expectedLog "cannot be used \\(at /m_LevelList/1: an empty scene name\\)")
  set(expectedIndex 2)
elseif(CASE STREQUAL "BootSceneInLevelList")
  remote_file(LevelOrder "{\"m_LevelList\": [\"LoaderScene\", \"Level_1\"]}")
  set(expectedLog "cannot be used \\(at /m_LevelList/0: 'LoaderScene' is the boot scene, not a level\\)")
  set(expectedIndex 2)
elseif(CASE STREQUAL "FifoSave")
  execute_process(COMMAND mkfifo "${dataDir}/data.json" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
  endif()
  set(expectedExit 2)
  set(expectedLog "Bad data folder: the save file '[^']*data.json': it is a FIFO, not a regular file; the game neither reads nor replaces it")
elseif(CASE STREQUAL "FolderInUse")
  set(prefix flock "${dataDir}")
  set(expectedExit 2)
  set(expectedLog "Bad data folder: the folder '[^']*data' is in use by another game")
elseif(CASE STREQUAL "NegativeLevelIndex")
  file(WRITE "${dataDir}/data.json" "{\"m_CurrentLevelIndex\": -5}")
  set(expectedLog "holds level index -5; it is read as 0")
  set(expectedIndex 2)
elseif(CASE STREQUAL "HighestLevelIndex")
  # Read and saved back at the highest index (the level itself need not end: advancing past the
  # highest index is a unit test).
  file(WRITE "${dataDir}/data.json" "{\"m_CurrentLevelIndex\": 2147483647}")
  set(levels 0)
  set(extra --frames 300)
  set(expectedLog "holds level index 2147483647; it is read as 999999999")
  set(expectedIndex 999999999)
elseif(CASE STREQUAL "HighestCoins")
  file(WRITE "${dataDir}/data.json" "{\"m_Currencies\": {\"m_Coin\": {\"m_Value\": 9223372036854775807}}}")
  set(expectedLog "it stops at 9223372036854775807")
  set(expectedIndex 2)
elseif(CASE STREQUAL "SecondCorruption")
  file(WRITE "${dataDir}/data.json.corrupt" "first")
  file(WRITE "${dataDir}/data.json" "second{")
  set(expectedLog "The corrupted save is kept as [^\n]*data.json.corrupt-2")
  set(expectedIndex 2)
elseif(CASE STREQUAL "SymlinkedSave")
  file(MAKE_DIRECTORY "${WORK_DIR}/real")
  file(WRITE "${WORK_DIR}/real/save.json" "{\"m_CurrentLevelIndex\": 3}")
  file(CREATE_LINK "../real/save.json" "${dataDir}/data.json" SYMBOLIC)
  set(expectedIndex 5)
elseif(CASE STREQUAL "LeftoverTemporary")
  file(WRITE "${dataDir}/.data.json.tmp-Xy12Zw" "{\"m_CurrentLevelIndex\": 40")
  set(expectedLog "Removed .data.json.tmp-Xy12Zw, left by a save that was interrupted")
  set(expectedIndex 2)
elseif(CASE STREQUAL "SaveFails")
  # A link into a folder that is gone: every write fails, also for the superuser.
  file(CREATE_LINK "${WORK_DIR}/gone/data.json" "${dataDir}/data.json" SYMBOLIC)
  set(expectedExit 3)
  set(expectedLog "The progress could not be saved: cannot write '[^']*data.json'")
elseif(CASE STREQUAL "ZeroSavePeriod")
  shipped_parameters_with(m_SavePeriod 0)
  set(levels 6)
  set(expectedLog "m_SavePeriod 0[.0]* is below 5[.0]* s; the game saves every 5[.0]* s")
  set(expectedIndex 6)
elseif(CASE STREQUAL "FastRunner")
  # 200 a second is over three units a frame: more than the finish volume is deep.
  # Without the sweep the runner skipped the finish of the fifth level.
  shipped_parameters_with(m_RunnerSpeed 200)
  set(levels 5)
  set(limit 400)  # five levels in a sanitizer build
  set(expectedLog "Quit after 5 levels")
  set(expectedIndex 5)
elseif(CASE STREQUAL "StopDuringRemoteFetch")
  file(WRITE "${WORK_DIR}/settings.json" "{\"sdk\": {\"remoteConfigTimeoutSeconds\": 50}}")
  set(prefix "${REMOTE_STUB}" silent --term-after 1 --)
  set(extra --settings "${WORK_DIR}/settings.json" --remote-url "{url}")
  set(levels 0)
  set(limit 40)  # well below the fetch's 50 s
  set(expectedLog "was not awaited: the game was asked to stop.*Asked to stop by signal 15.*Player Data Saved")
  set(expectedIndex 0)
elseif(CASE STREQUAL "InterruptWhilePlaying")
  set(prefix "${REMOTE_STUB}" closed --int-after 2 --)
  set(levels 0)
  set(expectedLog "Asked to stop by signal 2.*Player Data Saved")
elseif(CASE STREQUAL "EmptyShippedLevelList")
  file(COPY "${CONTENT}/" DESTINATION "${WORK_DIR}/content")
  set(remoteAsset "${WORK_DIR}/content/Programming/Assets/Data/RemoteVariables.json")
  file(READ "${remoteAsset}" asset)
  string(JSON asset SET "${asset}" fields m_LevelOrderData m_LevelList "[]")
  file(WRITE "${remoteAsset}" "${asset}")
  set(extra --content "${WORK_DIR}/content")
  set(expectedExit 1)
  set(expectedLog "The level list cannot be played \\(at /m_LevelList: the level list is empty\\); the game stops")
elseif(CASE MATCHES "^(SceneIsAFolder|DeepContentAsset|HugeNumberContentAsset)$")
  set(content "${WORK_DIR}/content")
  file(COPY "${CONTENT}/" DESTINATION "${content}")
  set(shop "${content}/Programming/Assets/Data/ShopData.json")
  if(CASE STREQUAL "SceneIsAFolder")
    file(REMOVE "${content}/scenes/Level_2.json")
    file(MAKE_DIRECTORY "${content}/scenes/Level_2.json")
    set(problem "the scene 'Level_2': [^\n]*Level_2.json at the top: cannot read [^\n]*: it is a folder")
    set(expectedExit 1)
    set(expectedLog "Level scene 'Level_2' could not be loaded: [^\n]*Level_2.json at the top: cannot read [^\n]*: it is a folder; the level loop stops")
    set(expectedIndex 1)
  elseif(CASE STREQUAL "DeepContentAsset")
    file(WRITE "${shop}" "{\"type\": \"ShopData\", \"fields\": ${deepOpen}${deepClose}}")
    set(problem "ShopData.json at the top: not JSON: lists and objects nested deeper than 128 levels")
    set(expectedLog "${problem}")
    set(levels 1)
  else()
    file(WRITE "${shop}" "{\"type\": \"ShopData\", \"fields\": {\"m_Price\": 1e999}}")
    set(problem "ShopData.json at the top: not JSON: a number beyond the range of a double")
    set(expectedLog "${problem}")
    set(levels 1)
  endif()
  execute_process(COMMAND "${SCENE_RUN}" --content "${content}" --validate
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE log TIMEOUT 60)
  if(NOT result EQUAL 1 OR NOT "${out}${log}" MATCHES "${problem}")
    message(FATAL_ERROR "the validator exited with ${result} and did not say \"${problem}\":\n${out}${log}")
  endif()
  set(extra --content "${content}")
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()

set(command ${prefix} "${GAME}" --headless --autoplay --levels ${levels} --data-dir "${dataDir}" --seed 1 ${extra})
include(${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake)
run_game(${limit} "${expectedExit}" "${expectedLog}" log ${command})
if(expectedIndex)
  file(READ "${dataDir}/data.json" save)
  string(JSON index GET "${save}" m_CurrentLevelIndex)
  if(NOT index EQUAL expectedIndex)
    message(FATAL_ERROR "data.json holds level index ${index}, expected ${expectedIndex}:\n${save}")
  endif()
endif()

# What each case must leave in the data folder.
if(CASE STREQUAL "FifoSave")
  if(NOT IS_DIRECTORY "${dataDir}" OR EXISTS "${dataDir}/analytics.jsonl")
    message(FATAL_ERROR "the game wrote into the data folder")
  endif()
  execute_process(COMMAND test -p "${dataDir}/data.json" RESULT_VARIABLE isFifo)
  if(NOT isFifo EQUAL 0)
    message(FATAL_ERROR "the FIFO was replaced")
  endif()
elseif(CASE STREQUAL "FolderInUse")
  file(GLOB written "${dataDir}/*")
  if(written)
    message(FATAL_ERROR "the game wrote into a folder in use: ${written}")
  endif()
elseif(CASE STREQUAL "HighestCoins")
  # The bot spends a few hundred on upgrades between levels; a wrap would leave a negative or
  # small balance.
  string(JSON coins GET "${save}" m_Currencies m_Coin m_Value)
  if(NOT coins MATCHES "^92233720368547[0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "the coins wrapped round to ${coins}")
  endif()
elseif(CASE STREQUAL "SecondCorruption")
  file(READ "${dataDir}/data.json.corrupt" first)
  file(READ "${dataDir}/data.json.corrupt-2" second)
  if(NOT first STREQUAL "first" OR NOT second STREQUAL "second{")
    message(FATAL_ERROR "a kept corruption was lost: '${first}', '${second}'")
  endif()
elseif(CASE STREQUAL "SymlinkedSave")
  if(NOT IS_SYMLINK "${dataDir}/data.json")
    message(FATAL_ERROR "the link was replaced by a plain file")
  endif()
elseif(CASE STREQUAL "LeftoverTemporary")
  file(GLOB left "${dataDir}/.data.json.tmp-*")
  if(left)
    message(FATAL_ERROR "the temporary is still there: ${left}")
  endif()
elseif(CASE STREQUAL "ZeroSavePeriod")
  string(REGEX MATCHALL "Player Data Saved" saves "${log}")
  list(LENGTH saves saveCount)
  # Six levels take a few minutes of game time: about one periodic save in five seconds of it,
  # plus those at the completed screens and at quit. Every frame would be thousands.
  if(saveCount GREATER 120)
    message(FATAL_ERROR "${saveCount} saves in six levels")
  endif()
elseif(CASE STREQUAL "InterruptWhilePlaying")
  # Whatever level the interrupt lands in, the file holds a whole record.
  file(READ "${dataDir}/data.json" save)
  string(JSON index GET "${save}" m_CurrentLevelIndex)
endif()
