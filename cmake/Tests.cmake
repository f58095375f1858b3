# The developer's tool and the tests, which play the game through the same code (tools/play).
find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

lumo_glob(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "^tests/(bench|fuzz)/")
lumo_program(lumo-tests ${test_sources})
target_include_directories(lumo-tests PRIVATE tests tools)
target_link_libraries(lumo-tests PRIVATE lumo_baker GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
lumo_precompile(lumo-tests <gtest/gtest.h> <gmock/gmock.h>)
