# Helpers shared by the component CMakeLists.

# zq_add_tests(<target> <sources...> LIBS <libs...>)
# Builds one GoogleTest program and registers its tests with CTest.
# Labels come from the suite name: suites ending in "Gl" need an OpenGL
# context (label gl), suites ending in "E2E" run built programs (label e2e),
# all others are plain unit tests. Suites ending in "WindowGl", and the
# start-up and overlay suites, drive the whole main window with keys and
# menus; those need the display's focus, which other test programs on the
# same display would take, so they run one at a time.
set(ZQ_SERIAL_GL "*WindowGl.*:StartupGl.*:OverlayMenuGl.*")
function(zq_add_tests target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*Gl.*-${ZQ_SERIAL_GL}"
    PROPERTIES LABELS gl DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ZQ_SERIAL_GL}"
    PROPERTIES LABELS gl RUN_SERIAL TRUE DISCOVERY_TIMEOUT 60)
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

# zq_add_translations(<target> <output-dir> <ts-files...>)
# Compiles Qt translation sources with lrelease into <output-dir>/<name>.qm,
# as part of the default build.
function(zq_add_translations target outdir)
  find_program(ZQ_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin NO_DEFAULT_PATH)
  find_program(ZQ_LRELEASE NAMES lrelease-qt5 lrelease REQUIRED)
  set(outputs)
  foreach(ts ${ARGN})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${outdir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${ZQ_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
