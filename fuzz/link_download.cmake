tav_fuzz(fuzz_link_download
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_download.cpp
  DEPS link_protocol
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_frame)
