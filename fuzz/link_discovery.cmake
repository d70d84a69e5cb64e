# The LAN discovery's answer parser on arbitrary datagrams.
if(TARGET link_protocol)
  tav_fuzz(fuzz_link_discovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_discovery.cpp DEPS link_protocol
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_discovery)
endif()
