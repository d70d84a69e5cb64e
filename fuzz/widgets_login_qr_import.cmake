tav_fuzz(fuzz_widgets_login_qr_import
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_login_qr_import.cpp
  DEPS widgets
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/widgets_login_qr_import)
