# A filtered list view of 200 switch rows whose filter membership changes every round:
# the whole rebuild per change beside building the same 200 rows once in the same run
# (milliseconds per rebuild, ratio).
tav_benchmark(bench_controllers_list_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_list_view.cpp
              DEPS controllers app_factory test_support)
