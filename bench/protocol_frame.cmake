tav_benchmark(bench_protocol_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_frame.cpp
  DEPS protocol)
