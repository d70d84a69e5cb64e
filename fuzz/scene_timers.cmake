tav_fuzz(fuzz_scene_timers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_timers.cpp
  DEPS scene
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/scene_timers)
