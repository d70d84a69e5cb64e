tav_benchmark(bench_scene_parse
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_parse.cpp
  DEPS scene project_builder)
