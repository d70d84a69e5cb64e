tav_fuzz(fuzz_protocol_download
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_download.cpp
  DEPS protocol
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/protocol_frame)
