# Helpers that every folder uses, so that adding a library, a test suite, a
# benchmark or a fuzz target never needs an edit of the top-level file.

# Aggregates are filled in part on purpose (the members left out have their defaults).
# A local that shadows another name, and an override not marked `override`, are warnings.
set(TAV_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wshadow -Wsuggest-override)
# Every warning of the project's own code is an error, in every preset and with both
# compilers (g++ 12, clang 14), so that the build stays quiet. The Debian packages'
# headers are system headers and warn nothing. Off, for a trial with another compiler
# whose new warnings are not fixed yet: cmake --preset <name> -DTAV_WARNINGS_AS_ERRORS=OFF.
option(TAV_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own code" ON)
if(TAV_WARNINGS_AS_ERRORS)
  list(APPEND TAV_WARNINGS -Werror)
endif()
# g++ 12 at -O3 raises a false -Wrestrict inside libstdc++'s std::string::insert and replace
# (GCC bug 105329, mended in g++ 13), wherever our code inserts a literal into a string; it
# sees only what its own inlining made. Off for that compiler's optimised builds alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TAV_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# tav_library(<target> [DEPS <targets>...] [PUBLIC_DEPS ...])
# A static library of every .cpp under the calling folder (recursively, but
# not into sub-folders that have their own CMakeLists.txt).
function(tav_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # drop sources of nested folders that are libraries of their own
  file(GLOB_RECURSE nested LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(n IN LISTS nested)
    get_filename_component(ndir ${n} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${TAV_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # Libraries carry coverage instrumentation in fuzz-capable builds, so that the fuzz
  # targets see the code they exercise (the tests do not notice).
  if(TAV_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The asan test preset (CMakePresets.json) runs the tests with leak checks and
# intercept_tls_get_addr=0: the software GL driver's dynamic thread-local blocks confuse the
# leak checker's bookkeeping of them, which then crashes at exit now and then (our own
# thread-local data is static and still scanned). It also detects stack use after return,
# so a handler that a test leaves on a fixture's object or on a static event, and that
# writes the test body's locals when the tear-down raises it, fails the test.
#
# tav_test(<target> [DEPS <targets>...] [LOCK <resource>] [WHOLE_FILTER <gtest filter>])
# One GoogleTest executable of every .cpp in the calling folder (with the video backend,
# engine/video/VideoBackend.h), registered with CTest
# once per test and once whole (<target>.whole; WHOLE_FILTER leaves tests out of the
# whole run that cannot leave state behind in it, e.g. those whose work is all done by
# a child process, so that CI does not run them twice in a row).
# Every test executable links the test aids (`testing`, tests/support/testing). With
# LOCK, every test of it holds that CTest resource lock, so no two holders run side by
# side (for something the tests cannot each have their own of; a server on the fixed
# login port takes a loopback host of its test's own instead, tavtest::TestLoopbackHost).
function(tav_test target)
  cmake_parse_arguments(ARG "" "LOCK;WHOLE_FILTER" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # drop sources of nested folders that are test executables of their own
  file(GLOB_RECURSE nested LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(n IN LISTS nested)
    get_filename_component(ndir ${n} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
  endforeach()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${TAV_WARNINGS})
  # the video backend linked in (the tav executable alone loads it as a module)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} engine_video testing GTest::gmock GTest::gtest_main Threads::Threads)
  set(lock "")
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK ${ARG_LOCK})
  endif()
  # One value per property: a list here would be split into property names (the tests
  # take their time limit from the preset).
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TAV_RESOURCES=${CMAKE_SOURCE_DIR}/resources" ${lock})
  # Beside one process per test, the whole program once in one process, as the app runs
  # scene after scene: state one test leaves behind (a font, an atlas page, a cache, a
  # static) fails the next one here. It is the longest test of its program, so it starts
  # first (COST).
  set(whole_filter "")
  if(ARG_WHOLE_FILTER)
    set(whole_filter "--gtest_filter=${ARG_WHOLE_FILTER}")
  endif()
  add_test(NAME ${target}.whole COMMAND ${target} --gtest_repeat=1 --gtest_brief=1 ${whole_filter})
  set_tests_properties(${target}.whole PROPERTIES
    ENVIRONMENT "TAV_RESOURCES=${CMAKE_SOURCE_DIR}/resources" LABELS whole COST 1000 TIMEOUT 1800 ${lock})
endfunction()

# tav_benchmark(<target> SOURCES <files>... DEPS <targets>...)
# A benchmark executable, with the video backend (engine/video/VideoBackend.h).
function(tav_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${TAV_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} engine_video benchmark::benchmark_main)
endfunction()

# tav_fuzz(<target> SOURCES <files>... DEPS <targets>... [SEEDS <folder>] [RUNS <n>])
# A libFuzzer target; CTest runs it from its seeds for TAV_FUZZ_RUNS inputs, or RUNS for
# a target whose inputs are slow (a database file or a socket each).
function(tav_fuzz target)
  cmake_parse_arguments(ARG "" "SEEDS;RUNS" "SOURCES;DEPS" ${ARGN})
  set(runs ${TAV_FUZZ_RUNS})
  if(ARG_RUNS AND ARG_RUNS LESS TAV_FUZZ_RUNS)
    set(runs ${ARG_RUNS})
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${TAV_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  if(BUILD_TESTING OR TAV_BUILD_TESTS)
    # From the shipped seeds alone (cmake/fuzz-run.cmake empties the folder the run adds
    # to, and the data folder), so that no run depends on what an earlier one left.
    set(seeds "")
    if(ARG_SEEDS)
      set(seeds -DSEEDS=${ARG_SEEDS})
    endif()
    add_test(NAME fuzz.${target}
             COMMAND ${CMAKE_COMMAND} -DFUZZ=$<TARGET_FILE:${target}> -DRUNS=${runs}
                     -DRUN_CORPUS=${CMAKE_CURRENT_BINARY_DIR}/${target}_run
                     -DDATA=${CMAKE_CURRENT_BINARY_DIR}/${target}_data ${seeds}
                     -P ${CMAKE_SOURCE_DIR}/cmake/fuzz-run.cmake)
    # Web requests an input makes go to a proxy on loopback that is not there.
    set(loopback http://127.0.0.1:9)
    set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 600
      ENVIRONMENT "TAV_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}_data;http_proxy=${loopback};https_proxy=${loopback};ALL_PROXY=${loopback};no_proxy=;NO_PROXY=")
  endif()
endfunction()
