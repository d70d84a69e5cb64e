# Scripts of server messages and app actions against a connection controller with a
# small scene: logic channel routing, parameter-ready notices, recorded scenarios,
# favourites, list-view filters and the address-family probe's file parsing.
if(TARGET link)
  tav_fuzz(fuzz_link_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_controller.cpp DEPS link
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_controller)
endif()
