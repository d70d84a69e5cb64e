tav_fuzz(fuzz_link_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_frame.cpp
  DEPS link_protocol
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_frame)
