tav_fuzz(fuzz_floorplan_scenario_value
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_scenario_value.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_scenario_value)
