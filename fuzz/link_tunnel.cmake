# The logic data tunnel's message readers on arbitrary received texts.
if(TARGET link)
  tav_fuzz(fuzz_link_tunnel SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_tunnel.cpp DEPS link
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_tunnel)
endif()
