# An MJPEG stream of 640 x 480 pictures at 25 a second over loopback: the MJPEG client's
# CPU time per picture beside a plain socket read of the same bytes.
tav_benchmark(bench_toolkit_camera_mjpeg
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_camera_mjpeg.cpp
  DEPS toolkit test_support)
