# The floor-plan component factory fed arbitrary component definitions and placement
# records: no crash, and no parameter link under an id that did not parse.
tav_fuzz(fuzz_floorplan_component
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_component.cpp
  DEPS floorplan project_builder
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_component
  RUNS 3000)
target_compile_definitions(fuzz_floorplan_component PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
