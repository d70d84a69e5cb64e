tav_benchmark(bench_app_zwave
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_zwave.cpp
  DEPS services)
