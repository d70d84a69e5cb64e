# The main controller's tunnel handler on arbitrary values of the scene's tunnel node.
if(TARGET app_main)
  tav_fuzz(fuzz_app_tunnel_handler
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_tunnel_handler.cpp
    DEPS app_main test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_tunnel_handler
    RUNS 1000)
  target_compile_definitions(fuzz_app_tunnel_handler PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
