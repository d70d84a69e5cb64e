# The renderer: 2,000 textured quads with alpha at 1280 x 720 (software renderer),
# and the same scene's traversal and sorting without drawing.
tav_benchmark(bench_engine_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_render.cpp DEPS engine)
