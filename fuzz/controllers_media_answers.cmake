# The media controller with its pop-up open on arbitrary media answers of the tunnel.
if(TARGET app_factory)
  tav_fuzz(fuzz_controllers_media_answers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_media_answers.cpp
    DEPS controllers app_factory test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_media_answers
    RUNS 2000)
  target_compile_definitions(fuzz_controllers_media_answers PRIVATE TAV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
