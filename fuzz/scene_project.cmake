tav_fuzz(fuzz_scene_project
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_project.cpp
  DEPS scene project_builder
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/scene_project)
