# Helpers shared by the component CMakeLists.

# zq_add_tests(<target> <sources...> LIBS <libs...>)
# Builds one GoogleTest program and registers its tests with CTest.
# Labels come from the suite name: suites ending in "Gl" need an OpenGL
# context (label gl), suites ending in "E2E" run built programs (label e2e),
# all others are plain unit tests.
function(zq_add_tests target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*Gl.*"
    PROPERTIES LABELS gl DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*E2E.*"
    PROPERTIES LABELS e2e DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-*Gl.*:*E2E.*"
    PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
endfunction()

# zq_glob_sources(<var> <dirs...>): the .cpp files of the given folders.
function(zq_glob_sources var)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${var} ${result} PARENT_SCOPE)
endfunction()
