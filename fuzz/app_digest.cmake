tav_fuzz(fuzz_app_digest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_digest.cpp
  DEPS services
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_digest)
