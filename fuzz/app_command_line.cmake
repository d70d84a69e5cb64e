# The command line of tav and the account file of its direct-connection scene.
if(TARGET extras)
  tav_fuzz(fuzz_app_command_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_command_line.cpp DEPS extras engine
           SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_command_line)
endif()
