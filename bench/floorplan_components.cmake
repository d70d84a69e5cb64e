# The floor-plan component factory: the build of a generated project of 1,000 placements
# of real widget types over 10 maps, beside 1,000 bare classic buttons made in the same run.
tav_benchmark(bench_floorplan_components SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_components.cpp DEPS floorplan project_builder)
