# The developer's tool and the tests, which play the game through the same code (tools/play).
find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

lumo_glob(play_sources tools/play)
add_library(lumo_play STATIC ${play_sources})
target_include_directories(lumo_play PUBLIC tools)
target_link_libraries(lumo_play PUBLIC lumo_common)
lumo_precompile(lumo_play)

lumo_glob(tool_sources tools/dev tests/bench)
lumo_program(lumo-tool ${tool_sources})
target_link_libraries(lumo-tool PRIVATE lumo_play PkgConfig::ENGINE_LIBS)
lumo_precompile(lumo-tool)

lumo_glob(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "^tests/(bench|fuzz)/")
# The suite replays what the fuzzing programs start from and what they once found.
set(fuzz_sources tests/fuzz/Targets.cpp)
lumo_program(lumo-tests ${test_sources} ${fuzz_sources} tests/fuzz/ReplayTest.cpp)
target_include_directories(lumo-tests PRIVATE tests)
target_compile_definitions(lumo-tests PRIVATE LUMO_FUZZ_INPUTS="${CMAKE_SOURCE_DIR}/tests/fuzz"
                                             LUMO_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(lumo-tests PRIVATE lumo_play lumo_baker GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
lumo_precompile(lumo-tests <gtest/gtest.h> <gmock/gmock.h>)

enable_testing()
include(GoogleTest)
gtest_discover_tests(lumo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)
add_test(NAME Content.Check COMMAND lumo-tool check)

# One libFuzzer program for each kind of damaged input: tool/fuzz.sh builds and runs them. LUMO_SANITIZERS must then
# hold fuzzer-no-link, as in the fuzz preset.
option(LUMO_FUZZ "Build the fuzzing programs" OFF)
if(LUMO_FUZZ)
  foreach(target scene palette character settings texts promotion oversized)
    lumo_program(lumo-fuzz-${target} tests/fuzz/Entry.cpp ${fuzz_sources})
    target_include_directories(lumo-fuzz-${target} PRIVATE tests)
    target_compile_definitions(lumo-fuzz-${target} PRIVATE LUMO_FUZZ_TARGET="${target}")
    target_link_libraries(lumo-fuzz-${target} PRIVATE lumo_play PkgConfig::ENGINE_LIBS)
    target_link_options(lumo-fuzz-${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
