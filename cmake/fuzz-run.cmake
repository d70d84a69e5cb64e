# Runs one fuzz target as CTest does: from the shipped seeds alone. The folder libFuzzer
# adds its new inputs to and the target's data folder are emptied first, so that a run
# depends on nothing an earlier run left behind.
#   cmake -DFUZZ=<target> -DRUNS=<n> -DRUN_CORPUS=<folder> -DDATA=<folder> [-DSEEDS=<folder>]
#         -P fuzz-run.cmake
foreach(folder IN ITEMS "${RUN_CORPUS}" "${DATA}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
endforeach()
set(seeds "")
if(SEEDS)
  set(seeds "${SEEDS}")
endif()
# Without the rare-feature scheduling (-entropic=0): its bookkeeping for every feature an
# input hits costs more than the input itself in the targets that run much code per input
# (a third to a half of their time), and a run this short gains little from it. A long
# run by hand keeps libFuzzer's default.
execute_process(
  COMMAND "${FUZZ}" -runs=${RUNS} -max_len=65536 -rss_limit_mb=2048 -entropic=0 "${RUN_CORPUS}" ${seeds}
  RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "${FUZZ} ended with ${rc}")
endif()
