# Text from outside (labels from the server, rich-text tags, right-to-left runs) laid
# out with the app's font, the Arabic shaping of it, and input scripts.
tav_fuzz(fuzz_engine_text
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_text.cpp
  DEPS engine
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/engine_text)
target_compile_definitions(fuzz_engine_text PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
