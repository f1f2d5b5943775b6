# Merges Qt's own catalogue of a language into the program's compiled
# translation, at build time (cmake -P).
#   -DLCONVERT=<lconvert> -DCODE=<language code> -DQT_QM=<qtbase_xx.qm>
#   -DOWN_QM=<the program's .qm> -DWORK=<scratch path prefix> -DOUT=<merged .qm>
#
# Qt's QT_LAYOUT_DIRECTION entry is left out: Arabic's says "RTL", which would
# mirror the whole application, while the windows place their panels, boxes
# and title bars by hand for left to right.

cmake_minimum_required(VERSION 3.16)

foreach(var LCONVERT CODE QT_QM OWN_QM WORK OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MergeQtCatalogue: ${var} not given")
  endif()
endforeach()

execute_process(COMMAND ${LCONVERT} -i ${QT_QM} -o ${WORK}.qt.ts RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lconvert could not read ${QT_QM}")
endif()

file(READ ${WORK}.qt.ts catalogue)
# Drop every <message> whose source is QT_LAYOUT_DIRECTION.
set(key "<source>QT_LAYOUT_DIRECTION</source>")
while(TRUE)
  string(FIND "${catalogue}" "${key}" at)
  if(at EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${catalogue}" 0 ${at} before)
  string(FIND "${before}" "<message" begin REVERSE)
  string(SUBSTRING "${catalogue}" ${at} -1 after)
  string(FIND "${after}" "</message>" end)
  if(begin EQUAL -1 OR end EQUAL -1)
    message(FATAL_ERROR "MergeQtCatalogue: unexpected layout of ${QT_QM}")
  endif()
  math(EXPR end "${at} + ${end} + 10")
  string(SUBSTRING "${catalogue}" 0 ${begin} head)
  string(SUBSTRING "${catalogue}" ${end} -1 tail)
  set(catalogue "${head}${tail}")
endwhile()
file(WRITE ${WORK}.qt-ltr.ts "${catalogue}")

# Later inputs win: the program's own wording over Qt's.
execute_process(COMMAND ${LCONVERT} -target-language ${CODE} -i ${WORK}.qt-ltr.ts -i ${OWN_QM} -o ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lconvert could not merge ${QT_QM} into ${OUT}")
endif()
