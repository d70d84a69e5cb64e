tav_benchmark(bench_link_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_frame.cpp
  DEPS link_protocol)
