tav_fuzz(fuzz_floorplan_widget_texts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_widget_texts.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_widget_texts)
