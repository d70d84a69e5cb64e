# From start to the first page of a cached 1,000-component project beside the bare parse
# of the same database (ratio), and the CPU time of a frame with that page shown beside a
# frame of an empty scene (ratio).
tav_benchmark(bench_app_main_start SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_main_start.cpp
  DEPS app_main test_support project_builder)
