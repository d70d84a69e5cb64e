# Text: rebuilding a 2,000-character text mesh, and measuring 1,000 short labels
# (figures: microseconds each).
tav_benchmark(bench_engine_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_text.cpp DEPS engine)
target_compile_definitions(bench_engine_text PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
