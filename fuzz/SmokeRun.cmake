# One fuzz target's smoke run under ctest: its seeds made from the content, then fuzz_smoke runs
# the target on them and on changed copies of them for SECONDS.
#   cmake -DPYTHON=... -DSCRIPT=make_seeds.py -DNAME=Target -DPROGRAM=fuzz_smoke -DSEEDS=dir
#         -DSECONDS=n -P SmokeRun.cmake
file(REMOVE_RECURSE ${SEEDS})
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${SEEDS} --only ${NAME} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "${NAME}: the seeds could not be made (${made})")
endif()
execute_process(COMMAND ${PROGRAM} ${NAME} ${SEEDS}/${NAME} ${SECONDS} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "${NAME}: stopped with ${ran} (the report is above)")
endif()
