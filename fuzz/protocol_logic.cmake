# The logic channel parser on arbitrary received texts.
if(TARGET protocol)
  tav_fuzz(fuzz_protocol_logic SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_logic.cpp DEPS protocol
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/protocol_logic)
endif()
