# A map plan of 500 placed widgets: the layout pass per widget, and the CPU time of a
# frame that pans the plan beside a frame that changes nothing.
tav_benchmark(bench_widgets_map SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_map.cpp DEPS widgets)
