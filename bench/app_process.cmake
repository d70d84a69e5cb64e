# The real app as a process against the test server: page build, idle CPU and memory per
# row, a drag's frames, start to the home menu (see app_process.cpp).
tav_benchmark(bench_app_process SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_process.cpp
  DEPS scene engine test_support project_builder)
target_compile_definitions(bench_app_process PRIVATE TAV_APP_EXE="$<TARGET_FILE:tav>")
add_dependencies(bench_app_process tav)
