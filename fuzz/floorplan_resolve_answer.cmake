# The cloud lookup's answer reader fed arbitrary texts.
tav_fuzz(fuzz_floorplan_resolve_answer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_resolve_answer.cpp
  DEPS floorplan
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/floorplan_resolve_answer)
