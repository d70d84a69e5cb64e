# The custom app data reader (autologin.json in the user data folder) on arbitrary files.
if(TARGET app_main)
  tav_fuzz(fuzz_app_custom_data
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_custom_data.cpp
    DEPS app_main
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_custom_data
    RUNS 2000)
endif()
