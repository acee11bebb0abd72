# Plays SCRIPT twice with the same --seed and fails unless every screenshot of the second run is
# byte for byte the one of the first: a seeded run must be repeatable.
#   cmake -DLATCHKEY=... -DCONTENT=... -DSCRIPT=... -DOUT=... [-DSEED=7] -P SeededRunsMatch.cmake
if(NOT SEED)
    set(SEED 7)
endif()
file(REMOVE_RECURSE ${OUT})
foreach(run a b)
    execute_process(COMMAND ${LATCHKEY} --content ${CONTENT} --seed ${SEED} --play ${SCRIPT}
                            --screenshot-dir ${OUT}/${run}
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${result})")
    endif()
endforeach()
file(GLOB shots RELATIVE ${OUT}/a ${OUT}/a/*.png)
if(NOT shots)
    message(FATAL_ERROR "${SCRIPT} took no screenshots")
endif()
foreach(shot ${shots})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/a/${shot} ${OUT}/b/${shot}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${shot} differs between two runs with --seed ${SEED}")
    endif()
endforeach()
list(LENGTH shots count)
message(STATUS "${count} screenshots the same in both runs")
