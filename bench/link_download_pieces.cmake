# A 20 MB project download in 4 KiB and in 64 KiB pieces, taken by the app's event pump.
if(TARGET test_support)
  tav_benchmark(bench_link_download_pieces
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_download_pieces.cpp
    DEPS link test_support)
endif()
