# Text of two scripts: laying out and meshing a 3,000-character Chinese text at font
# size 96 (many atlas pages) beside a 3,000-character Latin text of the same size.
tav_benchmark(bench_engine_text_scripts SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_text_scripts.cpp DEPS engine)
target_compile_definitions(bench_engine_text_scripts PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
