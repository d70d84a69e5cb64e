# The renderer: a list of 1,000 toolkit rows at 1280 x 720 (software renderer), idle,
# scrolling and with labels changing, beside a forced redraw of the same list; and
# 2,000 textured quads with alpha.
tav_benchmark(bench_engine_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_render.cpp DEPS toolkit)
