# Populating a list-style page of 1,000 switch rows beside 1,000 bare switch-row
# creations in the same run (ratio), and the Clean of that page (microseconds per row).
tav_benchmark(bench_app_scene_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_scene_page.cpp DEPS app_scene)
