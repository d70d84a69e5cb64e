tav_fuzz(fuzz_app_camera_picture
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_camera_picture.cpp
  DEPS services
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/app_camera_picture)
