# The event-list controller's rebuild of a 500-event document with 20 icons beside parsing
# the same document alone in the same run (milliseconds per row, ratio).
tav_benchmark(bench_controllers_event_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_event_list.cpp
              DEPS controllers app_factory test_support)
