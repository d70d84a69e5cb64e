# The access-control panel's users page over 1,000 users, beside creating 1,000 bare form
# rows in the same run: milliseconds per page build and the ratio.
tav_benchmark(bench_widgets_checkin SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_checkin.cpp DEPS app_factory)
