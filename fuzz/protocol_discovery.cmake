# The LAN discovery's answer parser on arbitrary datagrams.
if(TARGET protocol)
  tav_fuzz(fuzz_protocol_discovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_discovery.cpp DEPS protocol
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/protocol_discovery)
endif()
