# A bordered list of 1,000 rows flung on the fake clock at 1280 x 720 (software
# renderer): CPU time per frame while the content slides beside the same list at rest.
tav_benchmark(bench_toolkit_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_list.cpp DEPS toolkit)
