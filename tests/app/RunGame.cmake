# run_game(TIMEOUT EXIT LOG OUT COMMAND...): runs the game, fails the test unless it exits with
# EXIT within TIMEOUT seconds and its log matches LOG (when not empty); the log goes to OUT.
function(run_game timeout expectedExit expectedLog out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE ignored ERROR_VARIABLE log TIMEOUT ${timeout})
  if(NOT result STREQUAL expectedExit)
    message(FATAL_ERROR "the game exited with ${result}, expected ${expectedExit}:\n${log}")
  endif()
  if(expectedLog AND NOT log MATCHES "${expectedLog}")
    message(FATAL_ERROR "the log does not say \"${expectedLog}\":\n${log}")
  endif()
  set(${out} "${log}" PARENT_SCOPE)
endfunction()
