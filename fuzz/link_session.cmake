# The login answer read by a real connection over a socket pair, and the system and
# cloud-lookup answers as the connection controller handles them, with the file names made
# from a serial.
if(TARGET link)
  tav_fuzz(fuzz_link_session SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_session.cpp DEPS link
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/link_session RUNS 5000)
endif()
