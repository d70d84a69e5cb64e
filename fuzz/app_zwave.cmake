tav_fuzz(fuzz_app_zwave
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_zwave.cpp
  DEPS services
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_zwave)
