# The event-list controller on arbitrary event documents with its pop-up open.
if(TARGET app_factory)
  tav_fuzz(fuzz_controllers_event_list
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_event_list.cpp
    DEPS controllers app_factory test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_event_list
    RUNS 2000)
  target_compile_definitions(fuzz_controllers_event_list PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
