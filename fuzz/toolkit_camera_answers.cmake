tav_fuzz(fuzz_toolkit_camera_answers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_camera_answers.cpp
  DEPS toolkit
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/toolkit_camera_answers)
