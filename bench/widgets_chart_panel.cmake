# Panning the chart panel over a day document of 1,440 points: CPU time per pan frame (the axes'
# lines and labels rebuilt at each range change) beside still frames of the same panel.
tav_benchmark(bench_widgets_chart_panel SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_chart_panel.cpp DEPS app_factory)
