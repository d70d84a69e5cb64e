tav_fuzz(fuzz_core_json
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_json.cpp
  DEPS core
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/core_json)
