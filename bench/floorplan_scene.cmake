# The floor-plan scene: the build of a generated project of 20 maps with 50 placements
# each (stub widgets), step by step, beside the bare JSON read of the same project; and
# the routing of 10,000 frames over 500 registered parameter links.
tav_benchmark(bench_floorplan_scene SOURCES ${CMAKE_CURRENT_LIST_DIR}/floorplan_scene.cpp DEPS floorplan project_builder)
