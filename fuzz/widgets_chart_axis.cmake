# The axis of the chart description model from arbitrary ranges, windows, colours, kinds and text
# locales, with its geometry and its document.
tav_fuzz(fuzz_widgets_chart_axis
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_chart_axis.cpp
  DEPS widgets
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/widgets_chart_axis)
