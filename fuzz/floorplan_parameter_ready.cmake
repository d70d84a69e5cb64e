# The floor-plan driver's parameter-ready handler fed arbitrary texts.
tav_fuzz(fuzz_floorplan_parameter_ready
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_parameter_ready.cpp
  DEPS floorplan test_support
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_parameter_ready)
