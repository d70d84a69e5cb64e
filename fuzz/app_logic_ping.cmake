# The logic ping's answer handling on arbitrary tunnel messages and "pluginVersion" texts.
if(TARGET app_main)
  tav_fuzz(fuzz_app_logic_ping
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_logic_ping.cpp
    DEPS app_main
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_logic_ping
    RUNS 1000)
endif()
