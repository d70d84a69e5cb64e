# The recorded-scenario controller's open list on arbitrary "remotescenario_get" answers,
# and its save on close.
if(TARGET controllers)
  tav_fuzz(fuzz_controllers_recorded_list
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_recorded_list.cpp
    DEPS controllers test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_recorded_list
    RUNS 2000)
endif()
