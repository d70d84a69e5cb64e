# Creating and laying out 1,000 base rows with a label and two option icons, beside
# creating 1,000 bare toolkit items in the same run: time per row and the ratio.
tav_benchmark(bench_widgets_rows SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_rows.cpp DEPS widgets)
