# Project-database download over loopback beside a plain socket copy of the same bytes.
if(TARGET test_support)
  tav_benchmark(bench_protocol_download
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_download.cpp
    DEPS protocol test_support)
endif()
