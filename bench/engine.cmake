# Frame loop cost of the engine.
tav_benchmark(engine_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineFrameBench.cpp DEPS engine)
