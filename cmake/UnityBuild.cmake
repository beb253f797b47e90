# The engine, the game and their tests build in batches of sources (unity builds): each batch parses the
# shared headers once instead of once a file, which a clean build (what CI and a fresh checkout
# pay) feels most. Names private to a source file must therefore be unique across its folder's
# neighbours (kSkyVertex, not kVertex).
# An optional second argument sets the batch size (16 by default): smaller batches cost a clean
# build more and an edit of one file less.
function(mr_unity_build target)
  set(batchSize 16)
  if(ARGC GREATER 1)
    set(batchSize ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batchSize})
  # GCC flags a coroutine frame that holds a type private to its file once that file sits in a
  # batch; a batch is one translation unit, so the frame and the type stay together.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
