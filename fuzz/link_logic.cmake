# The logic channel parser on arbitrary received texts.
if(TARGET link_protocol)
  tav_fuzz(fuzz_link_logic SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_logic.cpp DEPS link_protocol
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_logic)
endif()
