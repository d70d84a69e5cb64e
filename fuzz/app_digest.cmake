tav_fuzz(fuzz_app_digest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_digest.cpp
  DEPS app_base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_digest)
