# The protocol monitor's frame lines and its parameter-configuration handler fed
# arbitrary frames and arbitrary XML.
if(TARGET extras)
  tav_fuzz(fuzz_extras_monitor_lines
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/extras_monitor_lines.cpp
    DEPS extras
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/extras_monitor_lines
    RUNS 3000)
endif()
