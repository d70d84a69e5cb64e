tav_fuzz(fuzz_floorplan_date_picker
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_date_picker.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_date_picker)
