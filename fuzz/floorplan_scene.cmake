# The floor-plan scene fed arbitrary input: the project build from any project JSON
# (stub widgets), and the handlers of server messages and runtime changes.
tav_fuzz(fuzz_floorplan_scene
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_scene.cpp
  DEPS floorplan project_builder
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_scene
  RUNS 3000)
target_compile_definitions(fuzz_floorplan_scene PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
