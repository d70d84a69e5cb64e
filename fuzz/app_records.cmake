tav_fuzz(fuzz_app_records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_records.cpp
  DEPS services
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_records)
