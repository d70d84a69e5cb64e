tav_fuzz(fuzz_floorplan_camera_lists
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_camera_lists.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_camera_lists)
