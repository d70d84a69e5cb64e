# The device camera: a 1280 x 720 camera picture taken, turned the right way up and
# uploaded every frame, beside a plain upload of the same RGBA pixels.
tav_benchmark(bench_engine_device_camera SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_device_camera.cpp DEPS engine)
