# 200 main-bar icons of which 100 blink: CPU time of a drawn frame beside the same 200
# icons at rest in the same run.
tav_benchmark(bench_widgets_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_page.cpp DEPS widgets)
