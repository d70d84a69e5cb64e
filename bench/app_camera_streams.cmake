# Four MJPEG camera streams at 25 pictures a second: the registry's per-frame update
# beside the bare decode of the same pictures.
tav_benchmark(bench_app_camera_streams
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_camera_streams.cpp
  DEPS services test_support)
