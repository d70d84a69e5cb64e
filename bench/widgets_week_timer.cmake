# Filling the week-timer panel with 200 event lines, each holding a slider copy, beside
# creating 200 bare base rows in the same run: milliseconds per line and the ratio.
tav_benchmark(bench_widgets_week_timer SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_week_timer.cpp DEPS app_factory)
