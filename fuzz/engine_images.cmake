tav_fuzz(fuzz_engine_images
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_images.cpp
  DEPS engine
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/engine_images)
