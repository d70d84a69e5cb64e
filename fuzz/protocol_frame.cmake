tav_fuzz(fuzz_protocol_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_frame.cpp
  DEPS protocol
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/protocol_frame)
