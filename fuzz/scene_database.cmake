# The project database as an SQLite file (any schema, types, picture and sound rows) and
# a server's local interface file applied to a parsed scene.
tav_fuzz(fuzz_scene_database
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_database.cpp
  DEPS scene project_builder
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/scene_database
  RUNS 5000)
target_compile_definitions(fuzz_scene_database PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
