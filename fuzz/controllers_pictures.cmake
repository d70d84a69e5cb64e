# The image and custom-widget controllers on arbitrary pictures.
if(TARGET controllers)
  tav_fuzz(fuzz_controllers_pictures
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_pictures.cpp
    DEPS controllers test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_pictures
    RUNS 2000)
endif()
