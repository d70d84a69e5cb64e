tav_fuzz(fuzz_floorplan_climate_values
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_climate_values.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_climate_values)
