# The week-timer calendar (closed and open), date-picker and time-interval controllers on
# arbitrary server values.
if(TARGET controllers)
  tav_fuzz(fuzz_controllers_value_entry
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_value_entry.cpp
    DEPS controllers test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_value_entry
    RUNS 2000)
endif()
