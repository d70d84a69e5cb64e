# The favourites controller on arbitrary favourites texts, opening and closing its pop-up.
if(TARGET app_factory)
  tav_fuzz(fuzz_controllers_favourites
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_favourites.cpp
    DEPS controllers app_factory test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_favourites
    RUNS 2000)
  target_compile_definitions(fuzz_controllers_favourites PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
