# 1,000 classic buttons with captions made and laid out beside 1,000 bare toolkit items
# on a started GUI system: what a floor plan's hundreds of buttons cost to build.
tav_benchmark(bench_toolkit_classic SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_classic.cpp DEPS toolkit)
