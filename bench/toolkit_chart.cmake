# The pan-and-zoom chart: a document of five series of 2,000 points built beside the bare
# JSON read of the same text, and the frames of panning that chart beside still frames.
tav_benchmark(bench_toolkit_chart SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_chart.cpp DEPS toolkit)
