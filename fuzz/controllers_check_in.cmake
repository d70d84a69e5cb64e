# The access-control controller's answer handler on arbitrary tunnel values, pop-up open.
if(TARGET app_factory)
  tav_fuzz(fuzz_controllers_check_in
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_check_in.cpp
    DEPS controllers app_factory test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_check_in
    RUNS 2000)
  target_compile_definitions(fuzz_controllers_check_in PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
