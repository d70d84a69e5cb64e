tav_fuzz(fuzz_app_zwave
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_zwave.cpp
  DEPS app_base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_zwave)
