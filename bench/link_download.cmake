# Project-database download over loopback beside a plain socket copy of the same bytes.
if(TARGET test_support)
  tav_benchmark(bench_link_download
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_download.cpp
    DEPS link_protocol test_support)
endif()
