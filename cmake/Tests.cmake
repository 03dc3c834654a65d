# The environment of every test, attached to the tests themselves so that ctest with or without
# a preset, and any other runner of CTest, give the same result: drivers that need no screen
# and no sound card, and in the sanitizer build the sanitizers' options and the suppressions of
# leaks inside the system's libraries.
set(MINIGAMES_TEST_ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null)
if(MINIGAMES_SANITIZE)
  list(APPEND MINIGAMES_TEST_ENVIRONMENT
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp)
endif()

# What nearly every test file includes, parsed once a test binary instead of once a file:
# GoogleTest, the JSON library and the standard headers they bring. Only the test binaries use
# it; the engine and the app include what they use, so that a file that needs no JSON pays for
# none (docs/decisions.md, "Build").
set(MINIGAMES_TEST_PRECOMPILED <gtest/gtest.h> <nlohmann/json.hpp> <functional> <map> <memory> <string> <vector>)

# The GoogleTest cases of `target`, each a CTest test with the environment above. The cases are
# found only when the target is built, so the environment is set by a script that ctest reads
# after the list of found cases: gtest_discover_tests' own PROPERTIES would split a list such
# as the environment into separate arguments and lose all but its first entry.
# Options: WINDOWED (the cases open real windows: no offscreen video driver), and PROPERTIES
# followed by further test properties given to gtest_discover_tests as they stand.
function(minigames_discover_tests target)
  cmake_parse_arguments(ARG "WINDOWED" "" "PROPERTIES" ${ARGN})
  target_precompile_headers(${target} PRIVATE ${MINIGAMES_TEST_PRECOMPILED})
  set(environment ${MINIGAMES_TEST_ENVIRONMENT})
  if(ARG_WINDOWED)
    list(FILTER environment EXCLUDE REGEX "^SDL_VIDEODRIVER=")
  endif()
  if(ARG_PROPERTIES)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
  file(WRITE "${script}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
