tav_fuzz(fuzz_platform_text
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_text.cpp
  DEPS platform
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/platform_text)
