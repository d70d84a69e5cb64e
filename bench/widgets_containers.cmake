# A row list of 1,000 rows: its Update per row beside the same with 10 rows, and the CPU
# time of a drawn frame while its content slides beside the same list of 10 rows.
tav_benchmark(bench_widgets_containers SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_containers.cpp DEPS widgets)
