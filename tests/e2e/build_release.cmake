# Configures and builds the release program (no tests, no sanitizers), with
# all that its package installs, in a build folder of its own: cmake -DSOURCE=.. -DBINARY=.. -DGENERATOR=.. -P build_release.cmake
foreach(var SOURCE BINARY GENERATOR)
  if(NOT ${var})
    message(FATAL_ERROR "build_release.cmake: ${var} not given")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
                        -DCMAKE_BUILD_TYPE=Release -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF -DSKYLARK_SANITIZE=OFF
                RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring the release build failed")
endif()
# As many jobs as the test declares to ctest (SKYLARK_JOBS), so that the
# tests beside it keep their share of the processors.
set(jobs 2)
if(DEFINED ENV{SKYLARK_JOBS})
  set(jobs $ENV{SKYLARK_JOBS})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --parallel ${jobs} RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "building the release program failed")
endif()
