# Runs one command and checks its exit code and what it printed (standard output and error
# together), so that a test can ask for both "it failed" and "it said why".
#   cmake -DCOMMAND=<;-list> -DEXPECT_EXIT=<code> -DEXPECT=<;-list of regexes> -P RunAndExpect.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT exit_code STREQUAL EXPECT_EXIT)
  message(FATAL_ERROR "exit code ${exit_code}, expected ${EXPECT_EXIT}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "the output does not match: ${pattern}")
  endif()
endforeach()
