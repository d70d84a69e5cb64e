# Project-database download (20 MB in 4 KiB and 64 KiB pieces) over loopback beside a
# plain socket copy of the same bytes; the test server comes from tests/support, which
# every build with benchmarks has.
tav_benchmark(bench_protocol_download
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_download.cpp
  DEPS protocol test_support)
