# Build helpers shared by every folder.
#
#   kalorin_library(NAME platform_text SOURCES a.cpp b.cpp DEPS other_lib ...)
#   kalorin_test(NAME platform_text_test SOURCES a_test.cpp DEPS platform_text ...)
#
# The repository root is the include root: #include "platform/text/cp1250.h".
#
# KALORIN_BUILT_CATALOGUES: the folder where the shipped catalogues built from SQL seeds are written
# (common::FindShippedFile looks there after the program folder).

set(KALORIN_BUILT_CATALOGUES ${CMAKE_BINARY_DIR}/catalogues)

# KALORIN_HELP_SQL: the seed of the help database HELP32.MDB, its table first and then the topics of
# every page (resources/help_database); the shipped database and the page tests' copies use the same.
file(GLOB KALORIN_HELP_TOPICS_SQL CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/help_database/*topics.sql)
list(SORT KALORIN_HELP_TOPICS_SQL)
set(KALORIN_HELP_SQL ${PROJECT_SOURCE_DIR}/resources/help_database/help_table.sql ${KALORIN_HELP_TOPICS_SQL})

function(kalorin_library)
  cmake_parse_arguments(K "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${K_NAME} STATIC ${K_SOURCES})
  target_include_directories(${K_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  if(K_DEPS)
    target_link_libraries(${K_NAME} PUBLIC ${K_DEPS})
  endif()
endfunction()

# Test binaries are compiled with light optimisation and line tables only (the code under test keeps
# the build type's flags in its libraries, so every result is the one the programs compute), and share
# one precompiled header of GoogleTest, the standard library and the test support every folder uses.
set(KALORIN_TEST_COMPILE_OPTIONS -O1 -g1)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Lets ccache hash the precompiled header when it preprocesses a source.
  list(APPEND KALORIN_TEST_COMPILE_OPTIONS -fpch-preprocess)
endif()
set(KALORIN_TEST_PRECOMPILED_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream> <functional>
  <iostream> <iterator> <limits> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <utility> <vector>
  ${PROJECT_SOURCE_DIR}/testsupport/temp_dir.h ${PROJECT_SOURCE_DIR}/testsupport/headless_host.h
  ${PROJECT_SOURCE_DIR}/platform/forms/ui.h)
add_library(kalorin_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
target_include_directories(kalorin_test_pch PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kalorin_test_pch PRIVATE GTest::gmock GTest::gtest)
target_compile_options(kalorin_test_pch PRIVATE ${KALORIN_TEST_COMPILE_OPTIONS})
target_precompile_headers(kalorin_test_pch PRIVATE ${KALORIN_TEST_PRECOMPILED_HEADERS})

# One GoogleTest binary per folder, registered with ctest as one test. Tests run with their
# settings, program folder and user data folder pointed at the build tree, never at the user's own.
function(kalorin_test)
  cmake_parse_arguments(K "" "NAME;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${K_NAME} ${K_SOURCES})
  target_include_directories(${K_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${K_NAME} PRIVATE ${K_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_options(${K_NAME} PRIVATE ${KALORIN_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${K_NAME} REUSE_FROM kalorin_test_pch)
  add_test(NAME ${K_NAME} COMMAND ${K_NAME} --gtest_brief=1)
  if(NOT K_TIMEOUT)
    set(K_TIMEOUT 600)
  endif()
  set_tests_properties(${K_NAME} PROPERTIES
    TIMEOUT ${K_TIMEOUT}
    ENVIRONMENT "KALORIN_HOME=${PROJECT_SOURCE_DIR}/resources;KALORIN_CONFIG_DIR=${CMAKE_BINARY_DIR}/test-config/${K_NAME};KALORIN_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${K_NAME};KALORIN_TEST_DATA=${PROJECT_SOURCE_DIR}/testsupport/data")
endfunction()

# The system's programs (not tools, tests or benchmarks): built into build/bin/, where each program
# finds the others beside itself as it does when installed, and installed into <prefix>/bin/.
set(KALORIN_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)
function(kalorin_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KALORIN_PROGRAM_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# The shipped data, installed into <prefix>/share/kalorin2023/ where the programs look for it beside
# their bin/ folder (common/program_folder.h). The source tree's resources/ holds the data with its
# tests, generators and the SQL seeds of the built catalogues (the *_database folders), which stay
# behind.
set(KALORIN_SHARE_DESTINATION share/kalorin2023)
function(kalorin_install_shipped_data folder)
  install(DIRECTORY ${folder}/ DESTINATION ${KALORIN_SHARE_DESTINATION}
          PATTERN CMakeLists.txt EXCLUDE PATTERN "*.cpp" EXCLUDE PATTERN "*.py" EXCLUDE PATTERN "*.md" EXCLUDE
          PATTERN "*.sql" EXCLUDE PATTERN "*_database" EXCLUDE)
endfunction()
