# The values the server sends to every node kind of the sample projects, through SetValue
# of the parsed scenes.
tav_fuzz(fuzz_scene_values
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_values.cpp
  DEPS scene project_builder
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/scene_values)
target_compile_definitions(fuzz_scene_values PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
