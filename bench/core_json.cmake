tav_benchmark(bench_core_json
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_json.cpp
  DEPS core nlohmann_json::nlohmann_json)
