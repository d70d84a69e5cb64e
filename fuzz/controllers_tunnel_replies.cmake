# The tunnel reply handlers of the actuators' open editors on arbitrary received values.
if(TARGET controllers)
  tav_fuzz(fuzz_controllers_tunnel_replies
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_tunnel_replies.cpp
    DEPS controllers test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_tunnel_replies
    RUNS 1000)
endif()
