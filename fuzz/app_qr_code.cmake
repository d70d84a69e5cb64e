tav_fuzz(fuzz_app_qr_code
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_qr_code.cpp
  DEPS services
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_qr_code)
