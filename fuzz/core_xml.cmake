tav_fuzz(fuzz_core_xml
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_xml.cpp
  DEPS core
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/core_xml)
