tav_fuzz(fuzz_engine_preferences
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_preferences.cpp
  DEPS engine
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/engine_preferences)
