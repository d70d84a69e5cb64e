# Chart documents from the server: the reader of both views and the stencil chart
# building from them.
tav_fuzz(fuzz_toolkit_chart_document
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolkit_chart_document.cpp
  DEPS toolkit
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/toolkit_chart_document)
target_compile_definitions(fuzz_toolkit_chart_document PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
