# Helpers shared by the component CMakeLists.

set(ZQ_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# zq_add_tests(<target> <sources...> LIBS <libs...>)
# Builds one GoogleTest program and registers its tests with CTest.
# Labels come from the suite name: suites ending in "Gl" need an OpenGL
# context (label gl), suites ending in "E2E" run built programs (label e2e),
# all others are plain unit tests. Suites ending in "WindowGl", and the
# start-up and overlay suites, drive the whole main window with keys and
# menus; those need the display's focus, which other test programs on the
# same display would take, so they run one at a time. So does the first-print
# walk, which runs the whole program and grabs the whole screen.
set(ZQ_SERIAL_GL "*WindowGl.*:StartupGl.*:OverlayMenuGl.*:LayerViewerGl.*")
set(ZQ_SERIAL_E2E "FirstPrintE2E.*")
# Test sources are compiled at -O1 without variable tracking: optimising the
# long test bodies for speed and tracking each variable's location through
# them took two fifths of their compile time and buys nothing; the code under
# test keeps the build type's flags, and the debugger still shows the tests'
# variables and lines.
set(ZQ_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1 -fno-var-tracking>)
function(zq_add_tests target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_compile_options(${target} PRIVATE ${ZQ_TEST_COMPILE_OPTIONS})
  # The standard headers and gtest precompiled cost about 10 CPU-seconds and
  # save about one of each source (what a source no longer parses, less the
  # page faults of mapping the header): only programs of many sources gain.
  list(LENGTH ARG_UNPARSED_ARGUMENTS count)
  if(count GREATER_EQUAL ${ZQ_PCH_MIN_SOURCES})
    zq_precompile(${target} ${ZQ_PCH_TESTS})
  endif()
  # Sanitizer builds keep every loaded module until the leak check, so each
  # leak is reported with its stack (testkit/src/KeepModulesLoaded.cpp).
  if(ZQ_ASAN)
    target_sources(${target} PRIVATE ${ZQ_CMAKE_DIR}/../testkit/src/KeepModulesLoaded.cpp)
    target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*Gl.*-${ZQ_SERIAL_GL}"
    PROPERTIES LABELS gl DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ZQ_SERIAL_GL}"
    PROPERTIES LABELS gl RUN_SERIAL TRUE DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*E2E.*-${ZQ_SERIAL_E2E}"
    PROPERTIES LABELS e2e DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ZQ_SERIAL_E2E}"
    PROPERTIES LABELS e2e RUN_SERIAL TRUE DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-*Gl.*:*E2E.*"
    PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
endfunction()

# Precompiled headers (ZQ_PCH, on by default): each program or library
# that many sources build into parses the system headers they all include
# once instead of once per source. Only outside headers go in, so a change
# to the project's own headers rebuilds what it did before; headers whose
# meaning depends on a macro a source defines first (QTest's mouse handling)
# stay out.
option(ZQ_PCH "Precompile the common system headers of the larger targets" ON)
set(ZQ_PCH_MIN_SOURCES 12)
set(ZQ_PCH_STD <algorithm> <atomic> <cmath> <cstdint> <cstdio> <cstring> <functional> <map> <memory>
  <mutex> <set> <sstream> <string> <thread> <unordered_map> <utility> <vector>)
set(ZQ_PCH_TESTS ${ZQ_PCH_STD} <gtest/gtest.h>)
set(ZQ_PCH_QT_CORE <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QList>
  <QMap> <QObject> <QPointer> <QSettings> <QString> <QStringList> <QThread> <QTimer> <QUrl> <QVariant>
  <QVector>)
set(ZQ_PCH_QT_WIDGETS ${ZQ_PCH_QT_CORE} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
  <QDoubleSpinBox> <QEvent> <QGridLayout> <QHBoxLayout> <QImage> <QLabel> <QLineEdit> <QMenu>
  <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QVBoxLayout> <QWidget>)
# zq_precompile(<target> <headers...>)
function(zq_precompile target)
  if(ZQ_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Unity builds (ZQ_UNITY, on by default): a test program compiles its sources
# in units of up to eight, listed in its folder's unity-groups.txt (made by
# scripts/unity-groups.py), so the headers they share are parsed, and the
# compiler's memory set up, once per unit instead of once per source. Sources
# in one unit share no file-scope name and the macros defined before their
# includes; a source the list does not name is compiled alone. Turn it off
# (-DZQ_UNITY=OFF) to rebuild a single test source at a time.
option(ZQ_UNITY "Compile the test programs' sources in the units of their unity-groups.txt" ON)
# zq_unity(<target> <groups-file>)
function(zq_unity target groups)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${groups})
  if(NOT ZQ_UNITY)
    return()
  endif()
  get_filename_component(dir ${groups} DIRECTORY)
  file(STRINGS ${groups} lines REGEX "^[^#]")
  set(index 0)
  foreach(line ${lines})
    string(REGEX REPLACE "[ \t]+" ";" members "${line}")
    list(TRANSFORM members PREPEND ${dir}/)
    set_source_files_properties(${members} PROPERTIES UNITY_GROUP ${target}_${index})
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns of a fixture in an anonymous namespace as if its source were a
  # header, since the unit includes the source; each source is still its own file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# zq_collect_benchmarks(<dir>): every target defined in <dir> or below
# leaves the default build (unless ZQ_BENCH) and joins the target
# 'benchmarks'.
function(zq_collect_benchmarks dir)
  set(pending ${dir})
  set(found)
  while(pending)
    list(POP_FRONT pending current)
    get_property(targets DIRECTORY ${current} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND found ${targets})
    get_property(subdirs DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
  endwhile()
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  foreach(target ${found})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    if(NOT ZQ_BENCH)
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
    add_dependencies(benchmarks ${target})
  endforeach()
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

# zq_add_translations(<target> <output-dir> [QT_CATALOGUES <dir>] <ts-files...>)
# Compiles Qt translation sources with lrelease into <output-dir>/<name>.qm,
# as part of the default build. With QT_CATALOGUES, each file named
# <prefix>_<code>.ts also takes in Qt's own catalogue of its language from
# <dir> (qtbase_<code>.qm, else qtbase_<language>.qm), so one translator
# serves Qt's dialogs too; the file's own texts win where both translate.
function(zq_add_translations target outdir)
  cmake_parse_arguments(ARG "" "QT_CATALOGUES" "" ${ARGN})
  find_program(ZQ_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin NO_DEFAULT_PATH)
  find_program(ZQ_LRELEASE NAMES lrelease-qt5 lrelease REQUIRED)
  if(ARG_QT_CATALOGUES)
    find_program(ZQ_LCONVERT NAMES lconvert HINTS /usr/lib/qt5/bin NO_DEFAULT_PATH)
    find_program(ZQ_LCONVERT NAMES lconvert-qt5 lconvert REQUIRED)
  endif()
  set(outputs)
  foreach(ts ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${outdir}/${name}.qm)
    set(qt_qm)
    if(ARG_QT_CATALOGUES AND name MATCHES "_([a-z]+)_([A-Z]+)$")
      set(code ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
      foreach(candidate qtbase_${code}.qm qtbase_${CMAKE_MATCH_1}.qm)
        if(NOT qt_qm AND EXISTS ${ARG_QT_CATALOGUES}/${candidate})
          set(qt_qm ${ARG_QT_CATALOGUES}/${candidate})
        endif()
      endforeach()
      if(NOT qt_qm)
        message(STATUS "No Qt catalogue for ${name} in ${ARG_QT_CATALOGUES}: Qt's dialogs keep their own texts beyond the file's")
      endif()
    endif()
    if(qt_qm)
      set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
      add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir} ${work}
        COMMAND ${ZQ_LRELEASE} -silent ${ts} -qm ${work}/${name}.own.qm
        COMMAND ${CMAKE_COMMAND} -DLCONVERT=${ZQ_LCONVERT} -DCODE=${code} -DQT_QM=${qt_qm}
          -DOWN_QM=${work}/${name}.own.qm -DWORK=${work}/${name} -DOUT=${qm}
          -P ${ZQ_CMAKE_DIR}/MergeQtCatalogue.cmake
        DEPENDS ${ts} ${qt_qm} ${ZQ_CMAKE_DIR}/MergeQtCatalogue.cmake VERBATIM)
    else()
      add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        COMMAND ${ZQ_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    endif()
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
